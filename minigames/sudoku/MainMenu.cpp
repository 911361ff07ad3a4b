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
#include "platform/anim/Tweens.h"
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

void SetShown(const engine::Handle<engine::CanvasGroup>& group, bool shown) {
  if (group) group->gameObject().SetActive(shown);
}

void HideBanner() { G::AdsService()->HideBanner(); }

bool VideoLoaded() { return G::AdsService()->IsRewardedAdLoaded(); }

void PlaceY(const engine::Handle<engine::GameObject>& object, float y) {
  if (!object) return;
  auto position = object->transform().localPosition();
  position.y = y;
  object->transform().SetLocalPosition(position);
}

}  // namespace

engine::Handle<MainMenu> MainMenu::intance() { return engine::Shared<Current>().menu; }

void MainMenu::Awake() {
  engine::Shared<Current>().menu = this;
  gate->Game = &SudokuManager::Game();
  gate->OnClosed = {this, &MainMenu::AnimShowGameOver};
}

void MainMenu::OnEnable() {
  TotalFish->SetValue("x" + std::to_string(G::ProfileService()->Silver()));
  float t = GameManager::HighScoreTime();
  if (t > 1e10f) t = 0;
  const auto minutes = static_cast<long long>(t / 60);
  const auto seconds = static_cast<long long>(t - 60 * minutes);
  char text[48];
  std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
  BestTime->SetValue(text);
}

void MainMenu::Start() {
  gameplayGroup->alpha = 0;
  mainMenuGroup->alpha = 1;
  for (const auto* group : {&retrunHomeGroup, &endGroup, &gameOver, &secondChanceGroup, &selectMode, &tutorialScr}) {
    SetShown(*group, false);
  }
  // The continue control stands for the saved game that the board puts back behind the menu.
  if (continueButton) continueButton->SetActive(GameManager::LastLoaded() != -1);
  ShowPauseControl(false);
  Frame::TallScreen::MoveDown(boardSliverFish->transform(), SudokuManager::Game());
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
  if (GameManager::HasPlayTutorial()) Frame::SceneSteps::StartPlay();
}

void MainMenu::StartGame(int mode) {
  CloseNewMenu();
  OpenGameplay();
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
  GameManager::SetHasPlayTutorial(true);
  engine::Settings().Save();
  SetShown(tutorialScr, true);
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
    if (board->IsEnded()) return;
    board->MarkEnded();
  }
  CloseEnd();
  OpenGameOver();
}

void MainMenu::CloseGameOver() {
  ::Utils::TrackingManager::SetInterstitialAction(
      Frame::Placement(Frame::PlacementAction::SudokuGameOver, SudokuManager::Game()));
  SetShown(gameOver, false);
  StartNewGame();
  ResumeGame();
}

void MainMenu::ReplayGameClick() {
  CloseGameOver();
  OpenGameplay();
}

// ---- The second chance

void MainMenu::OpenSecondChance(bool isExtraLifeAvailable) {
  GameManager::SetIsGamePause(true);
  secondChance->StartCounting(SkipTime);
  SetShown(secondChanceGroup, true);
  const bool video = VideoLoaded();
  if (auto* button = ButtonVideoAdsOMC->GetComponent<UI::XButton>()) button->SetEnable(video);
  if (isExtraLifeAvailable) {
    lbExtraLife->text = "x" + std::to_string(G::ProfileService()->ExtraLife());
    boardExtralife->SetActive(true);
    ButtonUseExtraLifeOMC->SetActive(true);
    PlaceY(titleOMC, 604);
  } else {
    boardExtralife->SetActive(false);
    ButtonUseExtraLifeOMC->SetActive(false);
    ButtonVideoAdsOMC->SetActive(true);
    PlaceY(titleOMC, 543);
  }
  lbScoreOMC->text = "TIME " + GameManager::GetTimeString(GameManager::GameTime());
  lbBestScoreOMC->text = "Best Time " + GameManager::GetTimeString(GameManager::HighScoreTime());
}

void MainMenu::CloseSecondChance() {
  secondChance->StopCounting();
  SetShown(secondChanceGroup, false);
}

void MainMenu::onClickUseExtraLife() {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked);
  auto board = SudokuManager::intance();
  if (Frame::SecondChance::TryUseLife(board->chances)) board->DoOneMoreChance(false, true);
}

void MainMenu::Watch() {
  if (VideoLoaded()) {
    secondChance->StopCounting();
    Frame::RewardedVideo::Watch(*this, Frame::Placement(Frame::PlacementAction::SecondChanceVideo, SudokuManager::Game()),
                                {this, &MainMenu::onWatchAdsSuccess}, {this, &MainMenu::onWatchAdsFailed});
    return;
  }
  G::AdsService()->LoadRewardedAd();
  // With no video to show, a life that is owned pays for the continue instead.
  if (G::ProfileService()->ExtraLife() >= 1) onClickUseExtraLife();
}

void MainMenu::onWatchAdsSuccess() { SudokuManager::intance()->DoOneMoreChance(true, false); }

void MainMenu::onWatchAdsFailed() { secondChance->Skip(); }

// ---- The gate and the result board

void MainMenu::OpenGameOver() {
  auto board = SudokuManager::intance();
  auto profile = G::ProfileService();
  if (board && !board->IsGameCompleted()) profile->AddSilver(GameOverUI::fish());
  if (!gate->TryShow()) AnimShowGameOver();
}

void MainMenu::AnimShowGameOver() {
  gameOverTimeText->text = GameManager::GetTimeString(GameManager::GameTime());
  gameoverBestText->text = GameManager::GetTimeString(GameManager::HighScoreTime());
  gameoverLogo->sprite = GameManager::BreakBestTime() ? breakBestSprite : gameoverNormal;
  if (auto player = G::AudioPlayer()) player->PlaySound(C::AudioIds::Sound::MiniGames::ShowGameOver);
  gameOverPanel->transform().SetLocalScale(engine::Vec3{0, 0, 0});
  SetShown(gameOver, true);
  auto sequence = engine::Tweens::NewSequence(*gameOverPanel->GetComponent<engine::Transform>());
  sequence.Append(engine::Tweens::Scale(gameOverPanel->transform(), 1.1f, 0.2f).SetEase(engine::Ease::Linear));
  sequence.Append(engine::Tweens::Scale(gameOverPanel->transform(), 1.0f, 0.3f).SetEase(engine::Ease::Linear));
  TotalFish2->SetValue(std::to_string(G::ProfileService()->Silver()));
}

}  // namespace MiniGames::Sudoku
