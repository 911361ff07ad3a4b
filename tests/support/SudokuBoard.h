#pragma once
#include <initializer_list>

#include "minigames/sudoku/GameManager.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/SudokuGame.h"

namespace test_support {

// The Sudoku scene open on a known grid, the start menu and the tutorial out of the way.
struct SudokuBoard {
  explicit SudokuBoard(engine::HeadlessHost& host, const std::string& profileJson = R"({"TutorialStep":3})")
      : host(host), game(host, profileJson) {
    engine::Settings().SetInt("sudoku_tut", 1);
    game.Open();
  }

  // Loads the grid as a new puzzle of the mode and shows the game screen, once the new-game wave and its last
  // fades are over.
  void Play(const MiniGames::Sudoku::DataGame& grid,
            MiniGames::Sudoku::GameManager::GameModeType mode = MiniGames::Sudoku::GameManager::GameModeType::Easy) {
    MiniGames::Sudoku::GameManager::SetGameMode(mode);
    board()._silver = 0;
    MiniGames::Sudoku::GameManager::SetHints(3);
    board().LoadGame(grid, 0);
    game.menu().CloseNewMenu();
    game.menu().OpenGameplay();
    host.Advance(1);
  }

  MiniGames::Sudoku::SudokuManager& board() const { return game.board(); }
  MiniGames::Sudoku::Block& cell(int index) const { return game.cell(index); }
  void Enter(int index, int digit) {
    game.TapCell(index);
    game.TapKey(digit);
  }
  void Tool(const char* name) { game.Tap(std::string("Canvas/Gameplay/") + name); }

  engine::HeadlessHost& host;
  SudokuGame game;
};

}  // namespace test_support
