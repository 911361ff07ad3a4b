#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/ui/XText.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChancePanel.h"
#include "minigames/frame/SecondChance.h"
#include "minigames/g2048/GameState.h"
#include "minigames/g2048/SoundManager.h"
#include "minigames/g2048/Tile.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace MiniGames::G2048 {

// The board: sixteen tiles slid in four directions, merges, spawns and the end of a game.
class GameManager : public engine::Component {
 public:
  using Line = std::array<engine::Handle<Tile>, 4>;

  GameState state = GameState::Playing;
  float delay = 0;  // above 0: moves play out one cell step at a time
  bool isTutorial = false;
  engine::Handle<SoundManager> soundManager;
  std::vector<engine::Handle<UI::XText>> Silvers, Golds;

  std::array<Line, 4> rows, columns;
  std::vector<engine::Handle<Tile>> EmptyTiles;

  void NewGameButtonHandler();
  void ReplayGame() { NewGameButtonHandler(); }
  void Move(MoveDirection moveDirection);
  void Pause();
  void Resume();
  void SetIsPlayTutorial(bool vl) { isTutorial = vl; }
  void SetValueBest(int vl);

  void UpdateEmptyTiles();
  void Generate();
  void ResetMergedFlags();
  bool CanMove() const;
  bool MakeOneMoveUpIndex(const Line& LineOfTiles);
  bool MakeOneMoveDownIndex(const Line& LineOfTiles);

  void updateFishs();
  void PlaySound(const std::shared_ptr<engine::AudioClip>& clip, float volMultiplier = 1);
  void CheckSoundFxHandler();

  Tile& TileAt(int row, int column) const { return *AllTiles[row][column]; }
  int bestValue() const { return _bestValue; }
  int Reward() const;
  GameState lastState() const { return _lastState; }
  // True while a continue's tiles are still shrinking away.
  bool IsRemovingTiles() const { return _removingTiles; }

  // The continue's tile removal: the first 15 tiles below the value, row by row. False when none is below it.
  bool OneMoreChance(int valueLessThan);
  void GameOver();
  // The end confirm: the game ends at once, with no second chance.
  void EndGame();
  void StopGameOverTimer() { CancelGameOverTimer(); }

  // The second chance.
  void showOneMoreChance(bool isExtraLifeAvailable);
  void Skip();
  void onClickUseExtraLife();
  void Watch();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  void DoOMC(bool secondChanceByAds, bool secondChanceByExtralife);
  void calcFishes(int score, bool breakBestScore);
  void resetEmptyTiles();

  // The result board.
  void showBoardGameOver();
  void DoubleFish();
  void FreeCoin();

  float SkipTime = 5;
  float skipCounter = 0;
  bool _watchAds = false;
  Frame::Chances _chances;
  bool isFreeFish = false;

  engine::Handle<Frame::SecondChancePanel> secondChancePanel;
  engine::Handle<Frame::ResultBoard> resultBoard;
  engine::Handle<Frame::InterstitialGate> gate;

  void AnimationReach2048(int value);
  void HideImgAnim();

  engine::Handle<engine::GameObject> btSoundOff, btSoundOn;
  std::vector<engine::SpritePtr> ListImgAnim;  // new best, 1024, 2048, 4096, 8192
  engine::Handle<engine::Image> imgAnimation;

 protected:
  void Start() override;
  void Update() override;

 private:
  void newGame();
  void Merge(Tile& into, Tile& from);
  bool OneStep(const Line& line, bool towardHighEnd);
  void ArmGameOverTimer();
  void CancelGameOverTimer();
  engine::Task delayGameover(int game);
  engine::Task MoveRoutine(MoveDirection direction);
  engine::Task LineRoutine(Line line, int index, bool towardHighEnd);
  void LineOf(MoveDirection direction, int index, Line& line, bool& towardHighEnd) const;
  void FinishRemovals();
  void FinalGameOver();

  std::array<std::array<engine::Handle<Tile>, 4>, 4> AllTiles;
  GameState _lastState = GameState::Playing;
  int _bestValue = 0;
  int _gold = 0;
  bool moveMade = false;
  std::array<bool, 4> lineMoveComplete{};
  bool _removingTiles = false;
  // Each new game gets its own number, so a timer armed in an earlier game can tell that it is stale.
  int _game = 0;
  engine::TaskHandle _gameOverTimer;
};

}  // namespace MiniGames::G2048
