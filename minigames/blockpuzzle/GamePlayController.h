#pragma once
#include <array>
#include <string>
#include <vector>

#include "framework/scenes/Controller.h"
#include "framework/ui/XText.h"
#include "minigames/blockpuzzle/Blocks.h"
#include "minigames/blockpuzzle/Board.h"
#include "minigames/blockpuzzle/Cell.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChance.h"
#include "minigames/frame/SecondChancePanel.h"
#include "platform/anim/Tween.h"
#include "platform/core/Handle.h"
#include "platform/core/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGame::BlockPuzzle {

// The block puzzle's root: the board and its rules, the tray and the drag, the run's end and the visit's flow.
class GamePlayController : public Qx::Controller {
 public:
  static void Build();

  static constexpr int BlockSize = 94;
  static constexpr float GridLeft = -0.5f * 10 * BlockSize;  // -470
  static constexpr float GridBottom = 517 - 10 * BlockSize;  // -423
  static constexpr float GameOverDelay = 1.5f;

  // The scene.
  engine::Handle<engine::GameObject> Grid;
  std::array<engine::Handle<Blocks>, 3> miniBlock;
  engine::Handle<Blocks> miniBlockReview;
  std::vector<engine::SpritePtr> ListtextCombo;
  engine::Handle<engine::Image> textShowCombo;
  engine::Handle<engine::Text> TextScore, TextBestScore, TextScoreShow;
  std::vector<engine::Handle<UI::XText>> Silvers, Golds;
  engine::Handle<engine::GameObject> UIMenu, UIPause, UIEnd, UIAnim;
  engine::Handle<engine::Text> endScore;
  engine::Handle<MiniGames::Frame::SecondChancePanel> UISecondChance;
  engine::Handle<MiniGames::Frame::ResultBoard> UIGameOver;
  engine::Handle<MiniGames::Frame::InterstitialGate> gate;
  engine::Handle<engine::Transform> _canvas;  // converts the pointer into canvas units

  // The board.
  std::array<std::array<engine::Handle<BlockPuzzle::Cell>, 10>, 10> arrCell;
  Board board;
  BlockPuzzle::Grid arrValueCellDemo{};
  int Score = 0;
  int BestScore = 0;
  int ScoreShow = 0;
  bool isGameOver = false;
  bool isTutorial = false;
  int stepTutorial = 1;

  // The drag.
  engine::Vec2 posTouchScreen;
  int positionTouchBlock = -1;
  int distanceFinger = 300;
  std::vector<engine::Handle<BlockPuzzle::Cell>> listColorCellDemo;

  // The tutorial.
  engine::Sequence animHand;
  engine::Handle<engine::Image> imgHighLightTutorial, imgHand;
  engine::SpritePtr highLightStep1;                   // the scene's picture for step 1
  std::vector<engine::SpritePtr> listHighLightTutorial;  // steps 2 and 3
  std::vector<engine::Handle<engine::GameObject>> listUIHideTutorial;
  engine::Handle<engine::Button> ButtonSkipTutorial;
  engine::Handle<engine::Text> TextScoreShow1RowCol;

  // The visit's chances, each taken once whatever the runs.
  MiniGames::Frame::Chances chances;

  std::string SceneName() const override;
  void OnShown() override;
  void OnHidden() override;

  void LoadNewBoardBlock();
  // Sets the board's squares and their views, as a new board or a tutorial step does.
  void LoadBoard(const BlockPuzzle::Grid& occupancy, const BlockPuzzle::Grid& colours);
  bool ruleCheck(int indexMiniBlock, int indexi, int indexj) const;
  void pustBlock2Grid(int indexMiniBlock, int indexi, int indexj);
  void DropSequence(int indexMiniBlock, int indexi, int indexj);
  void checkScore();
  bool CheckLose() const;
  void RunAnimGameOver();
  void SetTextScore();
  void updateFishs();
  void pustBlock2GridDemo(int indexMiniBlock, int indexi, int indexj);
  void ShowColorDemo();
  void HideColorDemo();
  // The anchor under the dragged piece for a pointer at p in canvas units.
  static std::array<int, 2> Anchor(engine::Vec2 p, BlockPuzzle::BlockSize size, int distanceFinger);
  static engine::Vec2 GhostPosition(int i, int j, BlockPuzzle::BlockSize size, int distanceFinger);

  // The tutorial's steps 1 to 3: the slot whose piece is taken and the anchor it must be dropped at.
  struct TutorialTarget {
    int slot = -1;
    int i = 0, j = 0;
  };
  static TutorialTarget TutorialTargetOf(int step);
  void PlayTutorial();
  void ShowFinishTutorial();
  void onFinishTutorial();
  void onSkipTutorial();
  void hideUIPlayTutorial();
  void showUIPlayTutorial();

  // The flow.
  void onPlay();
  void onBackToHomeClick();
  void onPauseClick();
  void onResumeClick();
  void onPauseHome();
  void onReplayGame();
  void onEndClick();
  void onEndResume();
  void onGiveUp();
  void SaveGame();

  // The end of a run.
  void ShowGameOver();
  void showBoardGameOver();
  int calcFishes(int score, bool breakBestScore);
  void OneMoreChance(bool secondChanceByAds, bool secondChanceByExtralife);
  void OneMoreChance(bool secondChanceByAds, bool secondChanceByExtralife, int half);
  void onClickSkip();
  void onClickUseExtraLife();
  void onClickWatchVideo();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  void onPanelTimeOut();
  void onDoubleClick();
  void onFreeFishClick();
  void onResultReplay();
  void onResultBack();

 protected:
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool) override { SaveGame(); }
  void OnApplicationQuit() override { SaveGame(); }

 private:
  void startRun();
  void inputStep();
  void cancelPendingEnd();
  void closeRun();
  void openPanel(bool withLife);
  void armTutorial();
  void tutorialDrop(int slot, int i, int j);
  void nextTutorialStep();

  engine::TaskHandle _pendingDecision;
  engine::TaskHandle _pendingTutorialStep;
  bool _watchAds = false;
  bool _isRunClosed = false;
  int _silver = 0;
};

}  // namespace MiniGame::BlockPuzzle
