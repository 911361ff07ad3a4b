#pragma once
#include "framework/ui/XText.h"
#include "hub/challenges/DailyChallengeProcess.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChancePanel.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGames::Sudoku {

class SecondChance;

// Every panel around the board: start menu, mode select, tutorial, pause, the confirms, the second-chance panel and
// the result board.
class MainMenu : public engine::Component {
 public:
  static engine::Handle<MainMenu> intance();

  engine::Handle<engine::CanvasGroup> gameplayGroup, mainMenuGroup, selectMode, tutorialScr, retrunHomeGroup, endGroup;
  engine::Handle<engine::Text> endTimeText;
  engine::Handle<UI::XText> TotalFish, BestTime;
  engine::Handle<engine::GameObject> continueButton;  // on the start menu, shown while a saved game waits
  engine::Handle<engine::GameObject> pauseButton, resumeButton;

  // The result board (gameOver): its time, best time, logos, balance and offers are the shared board's.
  engine::Handle<Frame::ResultBoard> gameOver;

  // The second-chance panel, the shared one, timed by the Sudoku's own countdown.
  float SkipTime = 5;
  engine::Handle<Frame::SecondChancePanel> secondChanceGroup;
  engine::Handle<SecondChance> secondChance;
  engine::Handle<UI::DailyChallengeProcess> dailyChallenge;

  // Raises the interstitial-closed flag and reads it once a frame, then opens the result board.
  engine::Handle<Frame::InterstitialGate> gate;

  bool IsGameplayShown() const { return gameplayGroup && gameplayGroup->alpha > 0; }

  void OpenGameplay();
  void CloseGameplay();
  void OpenNewMenu();
  void CloseNewMenu();
  void OpenSelectMode();
  void StartEasyGame();
  void StartMediumGame();
  void StartHardGame();
  void StartExpertGame();
  void checkShowTutorial();
  void showTutorial();
  void CloseTutorialScr();
  void StartNewGame();
  void RestartGame();
  void PauseGame();
  void ResumeGame();
  void OpenBackHome();
  void CloseBackHome();
  void OpenEnd();
  void CloseEnd();
  void ShowGOfromEnd();
  void CloseGameOver();
  void ReplayGameClick();

  // The second chance and the way to the result board.
  void OpenSecondChance(bool isExtraLifeAvailable);
  void CloseSecondChance();
  void onClickUseExtraLife();
  void Watch();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  void OpenGameOver();
  void AnimShowGameOver();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void StartGame(int mode);
  void ShowPauseControl(bool paused);
};

}  // namespace MiniGames::Sudoku
