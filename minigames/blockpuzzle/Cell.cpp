/*
 * Shows one square through three images and animates its clearing and greying. The stored colour
 * and the displayed picture are separate, which lets a preview change the picture and SetColorReal
 * bring the stored one back. The image handles are used without a test, so they must be set before
 * any of these methods runs.
 */
#include "minigames/blockpuzzle/Cell.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/XRandom.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"

namespace MiniGame::BlockPuzzle {

using namespace engine;

void Cell::SetValueCell(int vl) {
  valueBlock = vl;
  const bool shown = vl != 0;
  ColorTheme->gameObject().SetActive(shown);
  CellColor->gameObject().SetActive(shown);
  if (shown) {
    // Undoes the zero scale that AnimScore leaves behind, so a cleared square can be filled again.
    ColorTheme->transform().SetLocalScale(Vec3::One());
    CellColor->transform().SetLocalScale(Vec3::One());
  }
}

void Cell::showPicture(int colour) {
  // A colour outside the list leaves the current picture in place.
  if (colour >= 0 && colour < static_cast<int>(ListColor.size())) CellColor->sprite = ListColor[colour];
}

void Cell::SetColorCell(int typeColor) {
  typeColorBlock = typeColor;
  showPicture(typeColor);
}

// Leaves typeColorBlock alone, so SetColorReal can undo it.
void Cell::SetColorDemo(int typeColor) { showPicture(typeColor); }
void Cell::SetColorReal() { showPicture(typeColorBlock); }

void Cell::SetOpacity(float value) {
  ColorTheme->gameObject().SetActive(false);
  Backgroud->SetActive(false);
  CellColor->color = Color{1, 1, 1, value};
}

void Cell::SetAnimScale(float value) { Tweens::Scale(transform(), Vec3{value, value, 1}, 0.1f); }

void Cell::AnimScore(float delayTime) {
  // The sound waits for the same delay as the shrinking, so each square of a line is heard as it
  // goes.
  CallAfter(delayTime, {this, &Cell::playClearSound});
  Tweens::Scale(CellColor->transform(), Vec3{}, 0.15f).SetDelay(delayTime).SetEase(Ease::Linear);
  Tweens::Scale(ColorTheme->transform(), Vec3{}, 0.15f).SetDelay(delayTime).SetEase(Ease::Linear);
}

void Cell::playClearSound() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::Blast::ClearRowCol, 0.7f); }

void Cell::RunAnimGray() {
  ColorTheme->color = Color{1, 1, 1, 0};
  ColorTheme->gameObject().SetActive(true);
  // Length and delay are drawn per cell, so the board greys unevenly; the slowest cell is done
  // after 0.2 + 1.2 = 1.4 seconds.
  Tweens::Fade(*ColorTheme, 1, Utils::XRandom::RangeInclusive(0, 1.2f))
      .SetDelay(Utils::XRandom::RangeInclusive(0.05f, 0.2f));
}

void Cell::ResetAnimGray() {
  ColorTheme->color = Color{1, 1, 1, 1};
  ColorTheme->gameObject().SetActive(true);
  Tweens::Fade(*ColorTheme, 0, Utils::XRandom::RangeInclusive(2, 2.5f))
      .SetDelay(Utils::XRandom::RangeInclusive(0.2f, 0.5f));
}

void Cell::HideColorTheme() {
  ColorTheme->color = Color{1, 1, 1, 0};
  ColorTheme->gameObject().SetActive(false);
}

void Cell::ShowBackgroud(bool value) { Backgroud->SetActive(value); }

}  // namespace MiniGame::BlockPuzzle
