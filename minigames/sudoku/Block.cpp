/*
 * Draws one cell from its digit, its notes, its selection and the stored settings, and tells
 * whether its digit clashes with a peer. UpdateUI repaints the cell but leaves the cover alone
 * while a fade runs; Update drives that fade and hides the cover at its end. Colours are read from
 * the current theme at each repaint.
 */
#include "minigames/sudoku/Block.h"

#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/SudokuManager.h"
#include "minigames/sudoku/ThemeManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace MiniGames::Sudoku {
namespace {

const Theme& CurrentTheme() {
  // Static because a reference to it is returned; it serves while there is no theme manager.
  static const Theme fallback = ThemeManager::DefaultThemes()[0];
  const auto manager = ThemeManager::intance();
  return manager ? manager->CurrentTheme() : fallback;
}

template <class List>
bool Holds(const List& peers, int digit) {
  for (const auto& peer : peers) {
    if (peer->num == digit) return true;
  }
  return false;
}

}  // namespace

// The test for 0 comes first because two empty cells would otherwise match each other. A 5 clashes
// as soon as one of the three lists holds another 5.
bool Block::IsWoungInput() const { return num != 0 && (Holds(boxList, num) || Holds(rowList, num) || Holds(colList, num)); }

// Changes the data only: the labels and colours stay as they were until the next UpdateUI, and
// selected and IsWrong keep their values.
void Block::SetDataBlock(const DataBlock& data) {
  num = data.num;
  canEdit = data.canEdit;
  andNum = data.andNum;
  hintNum = data.hintNum;
}

void Block::Start() {
  hintNum = "000000000";
  UpdateUI();
}

bool Block::AnyPeerSelected() const {
  for (const auto* list : {&boxList, &rowList, &colList}) {
    for (const auto& peer : *list) {
      if (peer->selected) return true;
    }
  }
  return false;
}

void Block::UpdateUI() {
  const Theme& theme = CurrentTheme();
  if (GameManager::IsGamePause()) {
    // A fade under way (the new-game wave pauses the game) goes on and hides the cover at its end.
    upperBg->SetEnabled(true);
    if (!IsCoverFading()) upperBg->color = theme.boxNormalColor;
    // Digit, notes and background keep their last look under the cover until a repaint after the
    // pause.
    return;
  }
  if (!IsCoverFading()) upperBg->SetEnabled(false);

  const bool showWrong = GameManager::HighlightDuplicate() && IsWoungInput();
  if (num != 0) {
    hintParent->SetActive(false);
    lbl->text.assign(1, static_cast<char>('0' + num));
    // A given cell keeps its digit colour even in a clash; there only the background shows it.
    lbl->color = !canEdit ? theme.defultNumColor
                 : showWrong ? theme.wroungNumColor
                 : selected  ? theme.defultNumColor
                             : theme.rightNumColor;
  } else {
    hintParent->SetActive(true);
    UpdateHint();
    lbl->text.clear();
  }

  const auto manager = SudokuManager::intance();
  const Block* current = manager ? manager->CurrentSelected() : nullptr;
  // The first match wins: clash, selection, same digit as the selected cell, peer of the selected
  // cell, plain. With a 7 selected, a 7 far from it lights up by the third case.
  if (showWrong) {
    bg->color = selected ? theme.boxSelectedColor : theme.boxWithWorngNum;
  } else if (selected) {
    bg->color = theme.boxSelectedColor;
  } else if (GameManager::HighlightIdenticalNumbers() && num != 0 && current && current->num == num) {
    bg->color = theme.boxHighlight;
  } else if (AnyPeerSelected()) {
    bg->color = theme.boxHighlight;
  } else {
    bg->color = theme.boxNormalColor;
  }
}

void Block::UpdateHint() {
  const engine::Color color = CurrentTheme().hintNumColor;
  for (int k = 0; k < 9; ++k) {
    if (!hintLbl[k]) continue;
    // Character k stands for digit k + 1, so "010000000" shows the note 2 alone.
    hintLbl[k]->SetEnabled(hintNum[k] != '0');
    hintLbl[k]->color = color;
  }
}

void Block::FadeCover() {
  coverFade_ = 0;
  upperBg->SetEnabled(true);
  upperBg->color = CurrentTheme().darkColor;
}

void Block::Update() {
  if (coverFade_ < 0) return;
  coverFade_ += engine::Time::deltaTime();
  const Theme& theme = CurrentTheme();
  if (coverFade_ >= CoverFadeSeconds) {
    // Marks the fade as over, which gives the cover back to UpdateUI.
    coverFade_ = -1;
    upperBg->color = theme.boxNormalColor;
    upperBg->SetEnabled(false);
    return;
  }
  const float t = coverFade_ / CoverFadeSeconds;
  // At 0.25 s of 0.5 s, t is 0.5 and eased is 0.5 * 1.5 = 0.75, so most of the change comes early.
  const float eased = t * (2 - t);  // ease out, as the tweens' usual curve
  upperBg->color = theme.darkColor + (theme.boxNormalColor - theme.darkColor) * eased;
}

}  // namespace MiniGames::Sudoku
