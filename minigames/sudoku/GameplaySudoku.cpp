/*
 * Shows the time, the mode and the mistakes, and advances the game clock. A loop begun in Start
 * calls Tick about once a second; Tick adds to the time in the store and the label is drawn from
 * there, so no second copy of the time can drift.
 */
#include "minigames/sudoku/GameplaySudoku.h"

#include <cstdio>

#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/MainMenu.h"
#include "minigames/sudoku/SudokuManager.h"
#include "platform/core/Shared.h"

namespace MiniGames::Sudoku {
namespace {

struct Current {
  engine::Handle<GameplaySudoku> hud;
};

// Leaves a label alone when it is unset or already has this text.
void Show(const engine::Handle<UI::XText>& label, const std::string& text) {
  if (label && label->Value() != text) label->SetValue(text);
}

}  // namespace

engine::Handle<GameplaySudoku> GameplaySudoku::intance() { return engine::Shared<Current>().hud; }

void GameplaySudoku::Awake() { engine::Shared<Current>().hud = this; }

void GameplaySudoku::Start() {
  StartCoroutine(UpdateTime());
  UpdateModeUI();
}

void GameplaySudoku::UpdateTimeUI() { Show(timeLable, GameManager::GetTimeString(GameManager::GameTime())); }

void GameplaySudoku::UpdateModeUI() { Show(modeLable, GameManager::GameModeName()); }

void GameplaySudoku::UpdateMistakeUI(int num) {
  const auto board = SudokuManager::intance();
  char text[40];
  // Without a board the limit shown is 3.
  std::snprintf(text, sizeof text, "Mistake %d/%d", num, board ? board->maxMistakes : 3);
  Show(mistakesText, text);
}

void GameplaySudoku::Tick() {
  // Behind the start menu and the mode select the screen is hidden: time there is not play.
  const auto menu = MainMenu::intance();
  if (GameManager::IsGamePause() || GameManager::IsTutorial() || !menu || !menu->IsGameplayShown()) return;
  GameManager::SetGameTime(GameManager::GameTime() + 1);
  UpdateTimeUI();
}

engine::Task GameplaySudoku::UpdateTime() {
  while (true) {
    Tick();
    // Real time, so the engine's time scale does not affect the clock; pauses are handled in Tick.
    co_await engine::WaitForSecondsRealtime(1);
  }
}

}  // namespace MiniGames::Sudoku
