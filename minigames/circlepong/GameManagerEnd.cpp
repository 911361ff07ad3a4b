// The end of a circle pong run: the loss, the second chance, the interstitial gate and the result board.
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/circlepong/GameManager.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/Payout.h"
#include "minigames/frame/RewardedVideo.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace MiniGames::CirclePong {

namespace {

const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::CirclePong); }
void ClickSound() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }

// Where the panel's title stands with and without the extra-life board.
constexpr float TitleWithLife = 464, TitleWithoutLife = 398;

}  // namespace

// Clearing the started flag before anything else makes a second call for the same loss return at
// the guard, so one loss opens one panel or one result. When Decide offers neither a life nor a
// video, control falls out of the switch to the gate.
void GameManager::OnGameOver() {
  if (!GameStarted()) return;
  SetGameStarted(false);
  switch (Frame::SecondChance::Decide(_chances)) {
    case Frame::SecondChanceOffer::Life: return ShowSecondChance(true);
    case Frame::SecondChanceOffer::Video: return ShowSecondChance(false);
    case Frame::SecondChanceOffer::None: break;
  }
  endThroughGate();
}

// Only a run that ends straight from the loss passes the interstitial gate.
void GameManager::endThroughGate() {
  // With no gate, or when TryShow returns false, the result opens right here. When it returns
  // true, this call opens nothing.
  if (!gate || !gate->TryShow()) GameOver();
}

void GameManager::GameOver() {
  // The board is a precondition for the whole ending: without it nothing below runs, so there is
  // no payout, no report and no counted play. calcFishes relies on this test and uses the board
  // unchecked.
  if (!resultBoard) return;
  resultBoard->SilverGameOver->SetValue("x" + std::to_string(resultBoard->SilverCount->Value()));
  _bounceCount = 0;
  BallSpeed = _defaultBallSpeed;
  Frame::Payout::ReportChallenge(Game(), _currentScore);
  if (GameOverSound && _source && G::AudioPlayer()->IsEnableSound()) _source->PlayOneShot(GameOverSound);
  resultBoard->Open(std::to_string(_currentScore), std::to_string(_bestScore), _breakBestScore);
  // This has to come before ReportGameOver, because it sets the _silver that the report passes on.
  calcFishes(_currentScore, _breakBestScore);
  Frame::Payout::ReportGameOver(Game(), _currentScore, _silver);
  Frame::InterstitialGate::CountPlay(Game());
}

// Works out the silver from the score, pays it, and only then has the board count it up and
// refresh its offers.
void GameManager::calcFishes(int score, bool /*breakBestScore*/) {
  _silver = Game().Payout(score);
  Frame::Payout::Pay(Game(), _silver);
  resultBoard->CountSilver(_silver);
  resultBoard->RefreshOffers();
}

void GameManager::DoubleCoin() {
  if (resultBoard) resultBoard->Double();
}

// The panel's time is filled before the panel is tested, because Watch refuses a press once
// _skipCounter is 0 or less. The challenge, the two score lines and the title's height are then
// set for the kind of offer that OnGameOver chose.
void GameManager::ShowSecondChance(bool isExtraLifeAvailable) {
  G::AdsService()->CheckAndPreLoadAds();
  showPlayPayout(false);
  _skipCounter = SkipTime;
  if (!secondChancePanel) return;
  auto& panel = *secondChancePanel;
  panel.ShowChallenge(
      Gameplay::Controllers::ChallengeManager::UpdateChallenge(Game().id(), _currentScore, -1, true, 0, false));
  const std::string score = "Score " + std::to_string(_currentScore);
  const std::string best = "Best Score " + std::to_string(_bestScore);
  if (isExtraLifeAvailable) {
    panel.OpenWithLife(G::ProfileService()->ExtraLife(), score, best);
  } else {
    panel.OpenWithVideo(score, best);
  }
  if (panel.titleOMC) {
    engine::Transform& title = panel.titleOMC->transform();
    // Only the height depends on the offer: x is kept and z is set to 0.
    title.SetLocalPosition(
        {title.localPosition().x, isExtraLifeAvailable ? TitleWithLife : TitleWithoutLife, 0});
  }
  if (panel.ProgressBar) panel.ProgressBar->updateProgress(1);
}

// Zeroing the counter makes a later Watch return early. The result opens directly through
// GameOver, so a declined offer does not pass the interstitial gate.
void GameManager::Skip() {
  ClickSound();
  _skipCounter = 0;
  showPlayPayout(false);
  if (secondChancePanel) secondChancePanel->Close();
  GameOver();
}

void GameManager::onClickUseExtraLife() {
  ClickSound();
  // When TryUseLife refuses, nothing else happens: the panel stays open and its remaining time is
  // untouched.
  if (Frame::SecondChance::TryUseLife(_chances)) DoSecondChance(false, true);
}

void GameManager::Watch() {
  ClickSound();
  // The panel has timed out.
  if (_skipCounter <= 0) return;
  // Records whether a video was ready at the moment of the press; DoSecondChance clears it again
  // when the run goes on.
  _watchAds = G::AdsService()->IsRewardedAdLoaded();
  Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::SecondChanceVideo, Game()),
                              {this, &GameManager::onWatchAdsSuccess}, {this, &GameManager::onWatchAdsFailed});
}

void GameManager::onWatchAdsSuccess() { DoSecondChance(true, false); }
// A failed video ends the run just as a press on Skip does, click sound included.
void GameManager::onWatchAdsFailed() { Skip(); }

// Both kinds of continue meet here. The flag set in _chances is what Decide reads at the next
// loss, and LifeUsed also makes SeconChance send its press to the video.
void GameManager::DoSecondChance(bool secondChanceByAds, bool secondChanceByExtralife) {
  _skipCounter = 0;
  _watchAds = false;
  if (secondChanceByAds) _chances.VideoUsed = true;
  if (secondChanceByExtralife) _chances.LifeUsed = true;
  Frame::SecondChance::ReportContinue(Game());
  StartCoroutine(SecondChanceWait());
}

engine::Task GameManager::SecondChanceWait() {
  // The field is put back and the countdown started before the wait, so the player sees the ball
  // and the paddle in their start places for ServeDelaySeconds before the ball is served.
  if (m_Ball) m_Ball->ResetPosition();
  if (m_Platform) m_Platform->ResetRotation();
  if (secondChancePanel) secondChancePanel->Close();
  showPlayPayout(true);
  if (ContinueUI) ContinueUI->SetActive(true);
  if (CountdownText) CountdownText->StartCountdown();
  co_await engine::WaitForSeconds(ServeDelaySeconds);
  // The serve at the speed the run had reached.
  if (m_Ball) m_Ball->Init();
}

}  // namespace MiniGames::CirclePong
