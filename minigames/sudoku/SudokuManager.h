#pragma once
#include <array>
#include <memory>
#include <vector>

#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/SecondChance.h"
#include "minigames/sudoku/Block.h"
#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/State.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/render/Sprite.h"

namespace MiniGames::Sudoku {

// The board: its 81 cells and rules, the player's input, the levels and the saved game, and the end of a game.
class SudokuManager : public engine::Component {
 public:
  static const Frame::MiniGameInfo& Game() { return Frame::Info(Frame::GameId::Sudoku); }

  static engine::Handle<SudokuManager> intance();

  // Set in the scene.
  std::array<engine::Handle<engine::GameObject>, 9> boxPrents;
  engine::Handle<Block> blockPrefab;
  std::vector<engine::Handle<UI::XText>> Silvers, Golds;
  int maxMistakes = 3;
  int totalEasyLevel = 50, totalMediumLevel = 50, totalHardLevel = 50, totalExpertLevel = 50;

  engine::Handle<engine::Image> pencilImage;
  engine::SpritePtr pencilActive, pencilInactive;
  engine::Handle<engine::Image> backgroundBoardPencil;
  engine::SpritePtr backgroundBoardPencilOn, backgroundBoardPencilOff;
  std::vector<engine::Handle<engine::Image>> lineBoardPencils;
  std::vector<engine::Handle<engine::Text>> numberBoardPencils;
  engine::Color colorOn, colorOff;
  std::shared_ptr<engine::AudioClip> pencilOnClip, pencilOffClip;
  engine::Handle<UI::XText> hintCount;
  engine::Handle<engine::GameObject> plusHint;
  engine::Handle<UI::XButton> undoBt, eraserBt;
  engine::Handle<engine::GameObject> confirmDialog;

  // The game's state.
  std::vector<engine::Handle<Block>> blocks;
  std::vector<engine::Handle<Block>> listBlockUseHint;
  std::vector<State> stateList;
  bool PencilOn = false;
  int _silver = 0;
  int _gold = 0;
  // isSecondChanceByAds and isSecondChanceByExtraLife: cleared by every load.
  Frame::Chances chances;

  // Board and rules.
  void SetupSudokuObjects();
  void OnBlockClick(Block& b);
  Block* CurrentSelected() const;
  int CurrentSelectedIndex() const;
  void DeSelectAll();
  void UpdateAllBlockUI();
  bool IsGameCompleted() const;
  void CheckWrongInput(Block& block, bool isCountFish);
  void InputNumberSuccess();
  void DeleteNumberSuccess();
  void UpdateFishs();
  static int SilverPerDigit(GameManager::GameModeType mode);

  // Input.
  void SetNumber(int i);
  void PencilClick();
  void EraserClick();
  void OnUndoAction();
  void GetHint();
  void openConfirmDialog();
  void CloseConfirmDialog();
  void WatchAds();
  void onWatchAdsSuccess();
  void onWatchAdsFailed();
  State& AddState(int index, int value, std::string hintValue);
  void UpdateUI();
  void updateUiPencilMode();
  void DebugGame();

  // Levels and the saved game.
  void LoadNewGame();
  void LoadGame(GameManager::GameModeType mode, int level);
  void LoadGame(const DataGame& game, int index);
  void LoadLastSave();
  void RestartGame();
  void SaveSudoku();
  int LevelCount(GameManager::GameModeType mode) const;

  // Waves.
  void BlockAnimUpperBg(int index);
  engine::Task PlayNewGameAnimation();

  // The end of a game.
  void SecondChanceDecision();
  void showOneMoreChance(bool isExtraLifeAvailable);
  void DoOneMoreChance(bool secondChanceByAds, bool secondChanceByExtralife);
  void calcFishes(GameManager::GameModeType mode, bool breakBestScore);
  engine::Task ShowGameOverPopup(bool isCompleted);
  // This puzzle is over: it no longer completes, pays or takes input until the next load.
  bool IsEnded() const { return _ended; }
  void MarkEnded() { _ended = true; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task Opening();
  void ClearNoteAround(Block& cell, int digit, State& step);
  bool CanEditSelected() const;

  bool _ended = false;
  // The completing digit is paid as it is counted, after the rest of the board was paid.
  bool _completed = false;
  engine::TaskHandle _newGameWave;
};

}  // namespace MiniGames::Sudoku
