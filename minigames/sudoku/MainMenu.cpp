/*
 * Moves the player between the start menu, the mode select, play, the tutorial, the pause, the
 * second chance and the result, and leaves the grid itself to SudokuManager. Play is shown and
 * hidden by the alpha of its group, while the other panels are switched active or inactive. The
 * end of a game runs through OpenGameOver, which pays the silver and offers the gate; the result
 * opens when the gate closes, or at once if it does not show.
 */
#include "minigames/sudoku/MainMenu.h"

#include <cmath>
#include <cstdio>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/frame/RewardedVideo.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/TallScreen.h"
#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/GameOverUI.h"
#include "minigames/sudoku/GameplaySudoku.h"
#include "minigames/sudoku/SecondChance.h"
#include "minigames/sudoku/SudokuManager.h"
#include "hub/challenges/ChallengeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGames::Sudoku {
namespace {

struct Current {
  engine::Handle<MainMenu> menu;
};

// Accepts a group that is not set in the scene and does nothing for it.
void SetShown(const engine::Handle<engine::CanvasGroup>& group, bool shown) {
  if (group) group->gameObject().SetActive(shown);
}

void HideBanner() { G::AdsService()->HideBanner(); }

bool VideoLoaded() { return G::AdsService()->IsRewardedAdLoaded(); }


}  // namespace

engine::Handle<MainMenu> MainMenu::intance() { return engine::Shared<Current>().menu; }

void MainMenu::Awake() {
  engine::Shared<Current>().menu = this;
  gate->Game = &SudokuManager::Game();
  // Bound before the first TryShow, because this callback is what leads from the gate to the
  // result.
  gate->OnClosed = {this, &MainMenu::AnimShowGameOver};
}

void MainMenu::OnEnable() {
  // Read again at each enabling, so silver earned in a game shows when the menu comes back.
  TotalFish->SetValue("x" + std::to_string(G::ProfileService()->Silver()));
  float t = GameManager::HighScoreTime();
  // NoRecord, the largest float, is caught here and shows as 00:00; a real time is at most
  // LongestTime, far below the limit.
  if (t > 1e10f) t = 0;
  // There is no hours field, unlike in GetTimeString: 3725 s shows as 62:05.
  const auto minutes = static_cast<long long>(t / 60);
  const auto seconds = static_cast<long long>(t - 60 * minutes);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  BestTime->SetValue(text);
}

void MainMenu::Start() {
  // Hidden by alpha and left active, so its objects can go on working behind the menu.
  gameplayGroup->alpha = 0;
  mainMenuGroup->alpha = 1;
  for (const auto* group : {&retrunHomeGroup, &endGroup, &selectMode, &tutorialScr}) SetShown(*group, false);
  gameOver->gameObject().SetActive(false);
  secondChanceGroup->Close();
  // The continue control stands for the saved game that the board puts back behind the menu.
  if (continueButton) continueButton->SetActive(GameManager::LastLoaded() != -1);
  ShowPauseControl(false);
  Frame::TallScreen::MoveDown(gameOver->boardFish->transform(), SudokuManager::Game());
}

void MainMenu::ShowPauseControl(bool paused) {
  if (pauseButton) pauseButton->SetActive(!paused);
  if (resumeButton) resumeButton->SetActive(paused);
}

void MainMenu::OpenGameplay() { gameplayGroup->alpha = 1; }
void MainMenu::CloseGameplay() { gameplayGroup->alpha = 0; }

void MainMenu::OpenNewMenu() {
  HideBanner();
  SetShown(mainMenuGroup, true);
}

void MainMenu::CloseNewMenu() {
  SetShown(mainMenuGroup, false);
  SetShown(selectMode, false);
}

void MainMenu::OpenSelectMode() {
  SetShown(mainMenuGroup, false);
  SetShown(selectMode, true);
  // A player who has yet to see the tutorial gets this call from CloseTutorialScr instead.
  if (GameManager::HasPlayTutorial()) Frame::SceneSteps::StartPlay();
}

void MainMenu::StartGame(int mode) {
  CloseNewMenu();
  OpenGameplay();
  // The last level and the best time are looked up by mode, so the mode is stored before the new
  // game loads.
  GameManager::SetGameMode(static_cast<GameManager::GameModeType>(mode));
  SudokuManager::intance()->LoadNewGame();
  checkShowTutorial();
}

void MainMenu::StartEasyGame() { StartGame(0); }
void MainMenu::StartMediumGame() { StartGame(1); }
void MainMenu::StartHardGame() { StartGame(2); }
void MainMenu::StartExpertGame() { StartGame(3); }

void MainMenu::checkShowTutorial() {
  if (!GameManager::HasPlayTutorial()) showTutorial();
}

void MainMenu::showTutorial() {
  gameplayGroup->alpha = 0;
  // Marked when the tutorial opens and saved at once, so quitting halfway does not bring it up
  // again.
  GameManager::SetHasPlayTutorial(true);
  engine::Settings().Save();
  SetShown(tutorialScr, true);
  // Holds the clock in GameplaySudoku::Tick until CloseTutorialScr clears it, so the two calls
  // have to pair up.
  GameManager::SetIsTutorial(true);
  HideBanner();
}

void MainMenu::CloseTutorialScr() {
  gameplayGroup->alpha = 1;
  SetShown(tutorialScr, false);
  GameManager::SetIsTutorial(false);
  Frame::SceneSteps::StartPlay();
}

void MainMenu::StartNewGame() {
  G::AdsService()->CheckAndPreLoadAds();
  SudokuManager::intance()->LoadNewGame();
}

void MainMenu::RestartGame() { SudokuManager::intance()->RestartGame(); }

void MainMenu::PauseGame() {
  GameManager::SetIsGamePause(true);
  ShowPauseControl(true);
  // Cells read the stored pause flag as they repaint and raise their covers by it, so the flag
  // must be set before this call. ResumeGame keeps the same order.
  if (auto board = SudokuManager::intance()) board->UpdateAllBlockUI();
}

void MainMenu::ResumeGame() {
  GameManager::SetIsGamePause(false);
  ShowPauseControl(false);
  if (auto board = SudokuManager::intance()) board->UpdateAllBlockUI();
}

void MainMenu::OpenBackHome() { SetShown(retrunHomeGroup, true); }
void MainMenu::CloseBackHome() { SetShown(retrunHomeGroup, false); }

void MainMenu::OpenEnd() {
  endTimeText->text = GameManager::GetTimeString(GameManager::GameTime());
  SetShown(endGroup, true);
}

void MainMenu::CloseEnd() { SetShown(endGroup, false); }

void MainMenu::ShowGOfromEnd() {
  if (auto board = SudokuManager::intance()) {
    // Together with the mark below, this keeps a second click from running OpenGameOver again and
    // paying the silver twice.
    if (board->IsEnded()) return;
    board->MarkEnded();
  }
  CloseEnd();
  OpenGameOver();
}

void MainMenu::CloseGameOver() {
  ::Utils::TrackingManager::SetInterstitialAction(
      Frame::Placement(Frame::PlacementAction::SudokuGameOver, SudokuManager::Game()));
  gameOver->gameObject().SetActive(false);
  StartNewGame();
  ResumeGame();
}

void MainMenu::ReplayGameClick() {
  CloseGameOver();
  OpenGameplay();
}

// ---- The second chance

void MainMenu::OpenSecondChance(bool isExtraLifeAvailable) {
  // Stops the clock, so the time spent on the offer is not counted as play.
  GameManager::SetIsGamePause(true);
  secondChance->StartCounting(SkipTime);
  const std::string time = "TIME " + GameManager::GetTimeString(GameManager::GameTime());
  // With no record yet, GetTimeString turns NoRecord into 00:00.
  const std::string best = "Best Time " + GameManager::GetTimeString(GameManager::HighScoreTime());
  auto& panel = *secondChanceGroup;
  if (isExtraLifeAvailable) {
    panel.OpenWithLife(G::ProfileService()->ExtraLife(), time, best);
    // The video stays on offer beside the life, for a player who would rather keep the life.
    panel.ButtonVideoAdsOMC->gameObject().SetActive(true);
  } else {
    panel.OpenWithVideo(time, best);
  }
  panel.LayOutOffers(isExtraLifeAvailable);
  // Read once as the panel opens; Watch tests again at the click, since the answer may have
  // changed by then.
  panel.ButtonVideoAdsOMC->interactable = VideoLoaded();
  dailyChallenge->Init(Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(SudokuManager::Game().id()));
}

void MainMenu::CloseSecondChance() {
  // Stopped before the panel closes, or the countdown could run out behind it after the player has
  // chosen.
  secondChance->StopCounting();
  secondChanceGroup->Close();
}

void MainMenu::onClickUseExtraLife() {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked);
  auto board = SudokuManager::intance();
  // The board goes on only if a life was really taken. The first flag of DoOneMoreChance is true
  // for a continue by video, the second for one by life.
  if (Frame::SecondChance::TryUseLife(board->chances)) board->DoOneMoreChance(false, true);
}

void MainMenu::Watch() {
  if (VideoLoaded()) {
    // The countdown must not run out while the video plays, which would end the game the player is
    // trying to continue.
    secondChance->StopCounting();
    Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::SecondChanceVideo, SudokuManager::Game()),
                                {this, &MainMenu::onWatchAdsSuccess}, {this, &MainMenu::onWatchAdsFailed});
    return;
  }
  // Asks for a video so that a later click may find one. The countdown is not stopped on this
  // path.
  G::AdsService()->LoadRewardedAd();
  // With no video to show, a life that is owned pays for the continue instead.
  if (G::ProfileService()->ExtraLife() >= 1) onClickUseExtraLife();
}

void MainMenu::onWatchAdsSuccess() { SudokuManager::intance()->DoOneMoreChance(true, false); }

// Watch has stopped the countdown, so the offer would not run out by itself: a failed video is
// treated as a skip.
void MainMenu::onWatchAdsFailed() { secondChance->Skip(); }

// ---- The gate and the result board

void MainMenu::OpenGameOver() {
  auto board = SudokuManager::intance();
  auto profile = G::ProfileService();
  // Pays only for a game that was not completed. This comes before the gate, so the silver is in
  // the profile whichever way the result opens.
  if (board && !board->IsGameCompleted()) profile->AddSilver(GameOverUI::fish());
  // When the gate does show, its OnClosed callback opens the result; a call here as well would
  // open it twice.
  if (!gate->TryShow()) AnimShowGameOver();
}

// Reads the time, the best time and the record flag as they stand now, so all three must be final
// by this call.
void MainMenu::AnimShowGameOver() {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ShowGameOver);
  // Opening it enables the Sudoku's part of the board, which counts the silver up.
  gameOver->Open("TIME " + GameManager::GetTimeString(GameManager::GameTime()),
                 "Best Time " + GameManager::GetTimeString(GameManager::HighScoreTime()), GameManager::BreakBestTime());
}

}  // namespace MiniGames::Sudoku
