/*
 * Counts the second-chance offer down in Update and ends the game through Skip when time runs out.
 * A press goes to MainMenu instead, which spends an extra life or shows a video.
 */
#include "minigames/sudoku/SecondChance.h"

#include "framework/startup/G.h"
#include "minigames/sudoku/MainMenu.h"
#include "minigames/sudoku/SudokuManager.h"
#include "platform/core/Time.h"
#include "profile/ProfileService.h"

namespace MiniGames::Sudoku {

// The faces are drawn to the size the panel gives them: the pictures have no native size worth keeping.
void SecondChance::ShowFace(const engine::SpritePtr& face) {
  if (kivo) kivo->sprite = face;
}

void SecondChance::StartCounting(float time) {
  _start = true;
  // Update divides by _length, so it must stay above zero.
  _length = time > 0 ? time : 1;
  skipCounter = time;
  ShowFace(kivoHappy);
  isHappy = true;
  if (ProgressCircle) ProgressCircle->fillAmount = 1;
}

void SecondChance::StopCounting() {
  _start = false;
  ShowFace(kivoHappy);
}

void SecondChance::Update() {
  if (!_start || skipCounter <= 0) return;
  skipCounter -= engine::Time::deltaTime();
  const float fill = skipCounter / _length;
  if (ProgressCircle) ProgressCircle->fillAmount = fill < 0 ? 0 : fill;
  // With 5 seconds the face changes once less than 1 second is left, and isHappy keeps it from
  // being set again each frame.
  if (fill < 0.2f && isHappy) {
    ShowFace(kivoBoring);
    isHappy = false;
  }
  if (skipCounter <= 0) {
    skipCounter = 0;
    Skip();
  }
}

void SecondChance::Skip() {
  _start = false;
  auto menu = MainMenu::intance();
  auto board = SudokuManager::intance();
  if (!menu || !board) return;
  board->MarkEnded();
  menu->CloseGameplay();
  menu->CloseSecondChance();
  menu->OpenGameOver();
}

void SecondChance::OnPointerClick(const engine::PointerEvent&) {
  auto menu = MainMenu::intance();
  auto board = SudokuManager::intance();
  if (!menu || !board) return;
  // An extra life already used in this puzzle counts as none, so the press falls through to the
  // video.
  if (G::ProfileService()->ExtraLife() <= 0 || board->chances.LifeUsed) {
    menu->Watch();
  } else {
    menu->onClickUseExtraLife();
  }
  ShowFace(kivoHappy);
}

}  // namespace MiniGames::Sudoku
