// The end of a 2048 game: the second chance, the payment, the interstitial and the result board.
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/Payout.h"
#include "minigames/frame/RewardedVideo.h"
#include "minigames/g2048/GOAnimAddSliverFish.h"
#include "minigames/g2048/GameManager.h"
#include "minigames/g2048/ScoreTracker.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Log.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::G2048 {

using namespace engine;

namespace {

const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::G2048); }
// Falls back to 0 when no score tracker is registered, so the end sequence still runs through
// payment and reports.
int TheScore() { return ScoreTracker::instance() ? ScoreTracker::instance()->Score() : 0; }
void ClickSound() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }

}  // namespace

// Entered once when the board is lost and again from Skip. State and timer are settled before any
// offer is made, so input is already blocked while the second-chance panel is up.
void GameManager::GameOver() {
  state = GameState::GameOver;
  CancelGameOverTimer();
  const bool lifeLeft = !_chances.LifeUsed && G::ProfileService()->ExtraLife() > 0;
  // Silent on the pass that comes from Skip: LifeUsed makes lifeLeft false and VideoUsed is true,
  // so the sound is not repeated for the same loss.
  if ((lifeLeft || !_chances.VideoUsed) && soundManager) PlaySound(soundManager->gameOver);
  switch (Frame::SecondChance::Decide(_chances)) {
    case Frame::SecondChanceOffer::Life: return showOneMoreChance(true);
    case Frame::SecondChanceOffer::Video: return showOneMoreChance(false);
    case Frame::SecondChanceOffer::None: break;
  }
  FinalGameOver();
}

// Payment comes before the gate, so it does not depend on whether an interstitial appears. When
// TryShow returns true the result board is not opened here; the gate's OnClosed callback, set in
// BuildGameOver, opens it.
void GameManager::FinalGameOver() {
  calcFishes(TheScore(), false);
  Log::Info("Game Over");
  if (!gate || !gate->TryShow()) showBoardGameOver();
}

void GameManager::EndGame() {
  CancelGameOverTimer();
  state = GameState::GameOver;
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ShowGameOver);
  calcFishes(TheScore(), false);
  if (!gate || !gate->TryShow()) showBoardGameOver();
}

// The reward is worked out once and the same figure goes to both the payment and the report. The
// flag is ignored; _bestValue, not the stored best score, enters the payout.
void GameManager::calcFishes(int score, bool /*breakBestScore*/) {
  const int reward = Frame::G2048Payout(score, _bestValue);
  Frame::Payout::Pay(Game(), reward);
  Frame::Payout::ReportGameOver(Game(), score, reward);
}

void GameManager::showOneMoreChance(bool isExtraLifeAvailable) {
  // Reloads the full countdown; BuildGameOver sets SkipTime from the same PanelSeconds it gives
  // the panel, so the two agree.
  skipCounter = SkipTime;
  _watchAds = false;
  const std::string score = "Score " + std::to_string(TheScore());
  // SetScore stores a new best at once, so this already includes the game just lost: a score of
  // 1200 over an old best of 1000 shows 1200 in both texts.
  const std::string best = "Best Score " + std::to_string(ScoreTracker::StoredBest());
  if (!secondChancePanel) return;
  // The progress as it would stand with this score, not stored: the result board stores it.
  secondChancePanel->ShowChallenge(
      Gameplay::Controllers::ChallengeManager::UpdateChallenge(Game().id(), TheScore(), -1, true, 0, false));
  if (isExtraLifeAvailable) {
    secondChancePanel->OpenWithLife(G::ProfileService()->ExtraLife(), score, best);
  } else {
    secondChancePanel->OpenWithVideo(score, best);
    secondChancePanel->ButtonVideoAdsOMC->interactable = G::AdsService()->IsRewardedAdLoaded();
  }
  if (secondChancePanel->ProgressBar) secondChancePanel->ProgressBar->updateProgress(1);
}

void GameManager::Skip() {
  ClickSound();
  skipCounter = 0;
  if (secondChancePanel) secondChancePanel->Close();
  // Both chances must be marked used before GameOver is called again, since its offer is decided
  // from _chances. The failed-video callback takes this same path.
  _chances = {true, true};
  GameOver();
}

void GameManager::onClickUseExtraLife() {
  ClickSound();
  // A life that cannot be taken leaves the panel open and the board as it was; only a successful
  // use continues the game.
  if (Frame::SecondChance::TryUseLife(_chances)) DoOMC(false, true);
}

void GameManager::Watch() {
  _watchAds = G::AdsService()->IsRewardedAdLoaded();
  Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::SecondChanceVideo, Game()),
                              {this, &GameManager::onWatchAdsSuccess}, {this, &GameManager::onWatchAdsFailed});
}

void GameManager::onWatchAdsSuccess() { DoOMC(true, false); }

void GameManager::onWatchAdsFailed() { Skip(); }

// Both kinds of continue end here. The used chance is recorded in _chances, so the next loss in
// this game is judged without it.
void GameManager::DoOMC(bool secondChanceByAds, bool secondChanceByExtralife) {
  if (secondChanceByAds) _chances.VideoUsed = true;
  if (secondChanceByExtralife) _chances.LifeUsed = true;
  skipCounter = 0;
  _watchAds = false;
  if (secondChancePanel) secondChancePanel->Close();
  // A board with nothing below 64 would be left with no move and no timer: go on doubling until a tile goes.
  for (int limit = 32; !OneMoreChance(limit) && limit <= 8192; limit *= 2) {
  }
  UpdateEmptyTiles();
  // No input until the last removal has ended (FinishRemovals).
  state = _removingTiles ? GameState::WaitingForMoveToEnd : GameState::Playing;
  Frame::SecondChance::ReportContinue(Game());
}

// Brings empty cells back to full scale almost at once. Cells with a number are left alone, which
// includes a tile still shrinking, as it keeps its number until the shrink ends.
void GameManager::resetEmptyTiles() {
  for (auto& row : AllTiles) {
    for (auto& tile : row) {
      if (tile->Number() <= 0) Tweens::Scale(tile->transform(), 1.0f, 0.01f).SetEase(Ease::Linear);
    }
  }
}

void GameManager::showBoardGameOver() {
  // The challenge is reported even when there is no result board to open.
  Frame::Payout::ReportChallenge(Game(), TheScore());
  if (!resultBoard) return;
  const auto tracker = ScoreTracker::instance();
  constexpr float LeadDelay = 0.2f;
  resultBoard->Open(std::to_string(TheScore()), "BEST SCORE " + std::to_string(ScoreTracker::StoredBest()),
                    tracker && tracker->BreakBestScore, LeadDelay);
  if (auto count = GOAnimAddSliverFish::instance()) count->RestartState();
}

void GameManager::DoubleFish() {
  if (G::ProfileService()->DoubleCoin() <= 0 || !resultBoard) return;
  if (auto count = GOAnimAddSliverFish::instance()) count->DoubleFish();
}

// One free-fish reward a visit, whatever the number of games.
void GameManager::FreeCoin() {
  // The claim is noticed on a later press: the first finds amount 0 and starts the video, the next
  // finds it above 0, sets isFreeFish and returns.
  if (resultBoard && resultBoard->FreeFishAmount() > 0) isFreeFish = true;
  if (isFreeFish || !resultBoard) return;
  _watchAds = G::AdsService()->IsRewardedAdLoaded();
  resultBoard->WatchFreeFish();
}

}  // namespace MiniGames::G2048
