/*
 * Decides at a loss whether the run may continue by a life or a video, spends the life, and
 * reports the continue, with the run's used chances held by the caller.
 */
#include "minigames/frame/SecondChance.h"

#include "framework/startup/G.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGames::Frame {

SecondChanceOffer SecondChance::Decide(Chances& chances, int extraLife, bool isVideoLoaded) {
  // This sticks for the run: a life gained later doesn't reopen the chance. VideoUsed is only read
  // here, so setting it is up to the caller.
  if (extraLife <= 0) chances.LifeUsed = true;
  if (chances.LifeUsed && chances.VideoUsed) return SecondChanceOffer::None;
  if (!chances.LifeUsed) return SecondChanceOffer::Life;
  // A video that isn't loaded ends this offer but leaves VideoUsed alone, so a later Decide in the
  // same run could still return Video.
  return isVideoLoaded ? SecondChanceOffer::Video : SecondChanceOffer::None;
}

SecondChanceOffer SecondChance::Decide(Chances& chances) {
  return Decide(chances, G::ProfileService()->ExtraLife(), G::AdsService()->IsRewardedAdLoaded());
}

bool SecondChance::TryUseLife(Chances& chances) {
  auto& profile = *G::ProfileService();
  if (profile.ExtraLife() <= 0) return false;
  profile.ConsumeExtraLife(1);
  chances.LifeUsed = true;
  return true;
}

void SecondChance::ReportContinue(const MiniGameInfo& game) {
  Utils::TrackingManager::TrackOMCMiniGame(game.GameName(),
                                           Utils::TrackingManager::GetDurationFromStartMiniGame(game.GameName()));
}

}  // namespace MiniGames::Frame
