/*
 * Closes a run: the silver goes to the profile, then the analytics events and the challenge result
 * are sent. PayAndReport does it all, and its three steps can also be called singly. No state is
 * kept between calls, so the caller must see to it that a run is paid once.
 */
#include "minigames/frame/Payout.h"

#include "framework/startup/G.h"
#include "hub/challenges/ChallengeManager.h"
#include "profile/ProfileService.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGames::Frame {

using Utils::TrackingManager;

void Payout::PayAndReport(const MiniGameInfo& game, int score, int silver) {
  Pay(game, silver);
  ReportGameOver(game, score, silver);
  ReportChallenge(game, score);
}

void Payout::Pay(const MiniGameInfo& game, int silver) {
  G::ProfileService()->AddSilver(silver);
  TrackingManager::TrackResourceEarn("mini_games", game.GameName(), 0, silver);
}

void Payout::ReportGameOver(const MiniGameInfo& game, int score, int silver) {
  TrackingManager::TrackGameoverMiniGame(game.GameName(),
                                         TrackingManager::GetDurationFromStartMiniGame(game.GameName()), score, silver);
}

void Payout::ReportChallenge(const MiniGameInfo& game, int score) {
  Gameplay::Controllers::ChallengeManager::UpdateChallenge(game.id(), score, -1, true, 0, true);
}

}  // namespace MiniGames::Frame
