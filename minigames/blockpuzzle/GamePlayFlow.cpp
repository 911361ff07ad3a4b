// The visit's flow around the board: the start, pause and end boards, the second chance, the payout and the result
// board.
#include <string>
#include <utility>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/XRandom.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/Payout.h"
#include "minigames/frame/RewardedVideo.h"
#include "minigames/frame/SceneSteps.h"
#include "platform/core/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "framework/scenes/SceneManager.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGame::BlockPuzzle {

using namespace engine;
using Data = UserDataBlockPuzzleControler;
namespace Frame = MiniGames::Frame;

namespace {

const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::BlockPuzzle); }
void Click() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }
void Reload() { Qx::SceneManager::Scene(C::Scenes::MiniGames::BlockPuzzle, true); }

}  // namespace

void GamePlayController::OnShown() {
  // The start board starts the music; the volume is the visit's, a visit begun by a replay too.
  G::AudioPlayer()->SetMusicVolume(0.5f);
  auto& panel = *UISecondChance;
  panel.SkipBtn->onClick.Add({this, &GamePlayController::onClickSkip});
  panel.ButtonUseExtraLifeOMC->onClick.Add({this, &GamePlayController::onClickUseExtraLife});
  panel.ButtonVideoAdsOMC->onClick.Add({this, &GamePlayController::onClickWatchVideo});
  if (panel.ProgressBar) {
    panel.ProgressBar->LoadingTime = Game().PanelSeconds;
    panel.ProgressBar->OnFinished = {this, &GamePlayController::onPanelTimeOut};
  }
  auto& result = *UIGameOver;
  result.DoubleCoinBt->onClick.Add({this, &GamePlayController::onDoubleClick});
  result.FreeCoinBt->onClick.Add({this, &GamePlayController::onFreeFishClick});
  result.ReplayBt->onClick.Add({this, &GamePlayController::onResultReplay});
  result.CloseBt->onClick.Add({this, &GamePlayController::onResultBack});
}

void GamePlayController::OnHidden() {
  if (UISecondChance) {
    for (Button* control : {UISecondChance->SkipBtn.get(), UISecondChance->ButtonUseExtraLifeOMC.get(),
                            UISecondChance->ButtonVideoAdsOMC.get()})
      if (control) control->onClick.Clear();
  }
  if (UIGameOver) {
    for (Button* control : {UIGameOver->DoubleCoinBt.get(), UIGameOver->FreeCoinBt.get(), UIGameOver->ReplayBt.get(),
                            UIGameOver->CloseBt.get()})
      if (control) control->onClick.Clear();
  }
  _pendingDecision.Stop();
  _pendingTutorialStep.Stop();
  Frame::RewardedVideo::Clear();
  Frame::SceneSteps::Hidden({.SwitchesMusic = false, .HidesBanner = true});
}

// A run begins: whatever was pending of the last one is dropped, so its decision never lands on the new board.
void GamePlayController::startRun() {
  cancelPendingEnd();
  isGameOver = false;
  _isRunClosed = false;
  positionTouchBlock = -1;
  LoadNewBoardBlock();
  if (G::ProfileService()->NeedShowAds() && Settings().GetInt(Data::TutorialKey, 0) == 1) {
    Frame::SceneSteps::StartPlay();
    G::AdsService()->CheckAndPreLoadAds();
  } else {
    G::AdsService()->HideBanner();
  }
}

void GamePlayController::cancelPendingEnd() { _pendingDecision.Stop(); }

void GamePlayController::onPlay() {
  Click();
  UIMenu->SetActive(false);
  startRun();
}

void GamePlayController::onBackToHomeClick() {
  Click();
  G::AudioPlayer()->StopLoopBackgroundMusic();
  G::AudioPlayer()->PlayLoopBackgroundMusic(C::AudioIds::Music::MaingameBG);
  Frame::SceneSteps::Leave();
}

void GamePlayController::onPauseClick() {
  Click();
  UIPause->SetActive(true);
  SaveGame();
}

void GamePlayController::onResumeClick() {
  Click();
  UIPause->SetActive(false);
}

void GamePlayController::onPauseHome() {
  Click();
  UIMenu->SetActive(true);
  UIPause->SetActive(false);
}

void GamePlayController::onReplayGame() {
  Data::SetStatusSaveGame(false);
  Reload();
}

void GamePlayController::onEndClick() {
  Click();
  UIEnd->SetActive(true);
  SaveGame();
  endScore->text = std::to_string(Data::GetScore());
}

void GamePlayController::onEndResume() {
  Click();
  UIEnd->SetActive(false);
}

// Giving up ends the run here: the pending decision is cancelled and the run is paid once.
void GamePlayController::onGiveUp() {
  Click();
  cancelPendingEnd();
  closeRun();
  UIEnd->SetActive(false);
  Data::SetStatusSaveGame(false);
  isGameOver = true;
  if (!gate || !gate->TryShow()) showBoardGameOver();
}

void GamePlayController::SaveGame() {
  std::array<int, 3> shapes{};
  for (int k = 0; k < 3; ++k) shapes[k] = miniBlock[k] ? miniBlock[k]->indexBlock : 0;
  Data::SaveGame(board.arrValueCell, shapes);
  Data::SaveGameColor(board.arrColorCell);
  Data::SetScore(Score);
}

void GamePlayController::ShowGameOver() {
  switch (Frame::SecondChance::Decide(chances)) {
    case Frame::SecondChanceOffer::Life: Data::SetScore(Score); return openPanel(true);
    case Frame::SecondChanceOffer::Video: Data::SetScore(Score); return openPanel(false);
    case Frame::SecondChanceOffer::None: break;
  }
  Data::SetStatusSaveGame(false);
  closeRun();
  if (!gate || !gate->TryShow()) showBoardGameOver();
}

void GamePlayController::openPanel(bool withLife) {
  auto& panel = *UISecondChance;
  const int score = Data::GetScore();
  panel.ShowChallenge(
      Gameplay::Controllers::ChallengeManager::UpdateChallenge(Game().id(), score, -1, true, 0, false));
  const std::string scoreText = "Score " + std::to_string(score);
  const std::string bestText = "Best Score " + std::to_string(Data::GetBestScore());
  if (withLife) {
    panel.OpenWithLife(G::ProfileService()->ExtraLife(), scoreText, bestText);
  } else {
    panel.OpenWithVideo(scoreText, bestText);
  }
  const bool loaded = G::AdsService()->IsRewardedAdLoaded();
  panel.ButtonVideoAdsOMC->gameObject().SetActive(loaded);
  panel.ButtonVideoAdsOMC->interactable = loaded;
  // The frame's panel offers the life or the video in one place; this game may offer both.
  panel.LayOutOffers(withLife && loaded);
  if (panel.ProgressBar) {
    panel.ProgressBar->Reset();
    // After a failed video the countdown of the visit stays stopped.
    if (!_watchAds) panel.ProgressBar->StartCountdown();
  }
}

// The panel's end without a continue: paid, no interstitial, then the result board.
void GamePlayController::onClickSkip() {
  Click();
  onPanelTimeOut();
}

void GamePlayController::onPanelTimeOut() {
  if (UISecondChance->ProgressBar) UISecondChance->ProgressBar->StopCountdown();
  Data::SetStatusSaveGame(false);
  UISecondChance->Close();
  showBoardGameOver();
}

void GamePlayController::onClickUseExtraLife() {
  Click();
  if (!Frame::SecondChance::TryUseLife(chances)) return;
  if (UISecondChance->ProgressBar) UISecondChance->ProgressBar->StopCountdown();
  UISecondChance->Close();
  OneMoreChance(false, true);
}

void GamePlayController::onClickWatchVideo() {
  Click();
  if (!G::AdsService()->IsRewardedAdLoaded()) {
    G::AdsService()->LoadRewardedAd();
    return;
  }
  if (UISecondChance->ProgressBar) UISecondChance->ProgressBar->StopCountdown();
  _watchAds = true;
  Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::SecondChanceVideo, Game()),
                              {this, &GamePlayController::onWatchAdsSuccess},
                              {this, &GamePlayController::onWatchAdsFailed});
}

void GamePlayController::onWatchAdsSuccess() {
  _watchAds = false;
  UISecondChance->Close();
  OneMoreChance(true, false);
}

// The panel stays, its countdown stopped, until the player skips or tries again.
void GamePlayController::onWatchAdsFailed() {}

void GamePlayController::OneMoreChance(bool secondChanceByAds, bool secondChanceByExtralife) {
  OneMoreChance(secondChanceByAds, secondChanceByExtralife, Utils::XRandom::Range(0, 4));
}

void GamePlayController::OneMoreChance(bool secondChanceByAds, bool secondChanceByExtralife, int half) {
  isGameOver = false;
  if (secondChanceByAds) chances.VideoUsed = true;
  if (secondChanceByExtralife) chances.LifeUsed = true;
  Frame::SecondChance::ReportContinue(Game());
  const int x0 = half == 1 ? 5 : 0, x1 = half == 0 ? 5 : 10;
  const int y0 = half == 2 ? 5 : 0, y1 = half == 3 ? 5 : 10;
  for (int x = x0; x < x1; ++x) {
    for (int y = y0; y < y1; ++y) {
      arrCell[x][y]->AnimScore(static_cast<float>(y) * 0.06f);
      arrCell[x][y]->HideColorTheme();
      board.arrValueCell[x][y] = 0;
    }
  }
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y)
      if (board.arrValueCell[x][y] == 1) arrCell[x][y]->ResetAnimGray();
}

int GamePlayController::calcFishes(int score, bool /*breakBestScore*/) {
  const int silver = Game().Payout(score);
  // The tutorial's run pays nothing; its earning is still reported.
  Frame::Payout::Pay(Game(), isTutorial ? 0 : silver);
  _silver = silver;
  return silver;
}

// Once a run, before any interstitial: a full-screen advert stops the game until it closes, and may never report
// its close, so what the run earned is paid, reported and saved before it shows. The result board then only shows it.
void GamePlayController::closeRun() {
  if (std::exchange(_isRunClosed, true)) return;
  const int score = Data::GetScore();
  calcFishes(score, false);
  Frame::Payout::ReportChallenge(Game(), score);
  Frame::Payout::ReportGameOver(Game(), score, _silver);
}

void GamePlayController::showBoardGameOver() {
  closeRun();
  const int score = Data::GetScore();
  const int best = Data::GetBestScore();
  UIGameOver->Open("Score " + std::to_string(score), "Best Score " + std::to_string(best), score >= best, 0.1f);
  // The balance before this run's silver until the count has shown it arrive.
  if (_silver > 0) UIGameOver->ShowBalance(G::ProfileService()->Silver() - _silver);
  UIGameOver->CountSilver(_silver, 0.7f, Clock::Game);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ShowGameOver);
}

void GamePlayController::onDoubleClick() {
  Click();
  const int paid = UIGameOver->Silver();
  if (!UIGameOver->Double()) return;
  // The doubler label shows the count left as a bare number, the balance the silver before the double.
  UIGameOver->TotalDoubleCoinGameOver->SetValue(std::to_string(G::ProfileService()->DoubleCoin()));
  if (!UIGameOver->BalanceCount->IsRunning()) UIGameOver->ShowBalance(G::ProfileService()->Silver() - paid);
}

void GamePlayController::onFreeFishClick() {
  Click();
  if (UIGameOver->FreeFishAmount() > 0) return;
  UIGameOver->WatchFreeFish();
}

void GamePlayController::onResultReplay() {
  Click();
  Settings().SetInt(Data::ReplayKey, 1);
  Utils::TrackingManager::SetInterstitialAction(Frame::Placement(Frame::PlacementAction::GameOver, Game()));
  Data::SetStatusSaveGame(false);
  Reload();
}

void GamePlayController::onResultBack() {
  Click();
  G::AdsService()->HideBanner();
  Reload();
}

}  // namespace MiniGame::BlockPuzzle
