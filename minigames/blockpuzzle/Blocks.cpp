/*
 * Builds a puzzle piece out of Cell views and moves and scales it between its tray home and the
 * pointer. SetTypeBlock is the core: it replaces the shape, the colour and the cells together, and
 * both load methods go through it. The touch methods share _move, the one tween that carries the
 * piece, so a drag can cut short the lift that preceded it. The ghost uses the same class, faded
 * and recoloured after loading.
 */
#include "minigames/blockpuzzle/Blocks.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "minigames/blockpuzzle/CellView.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace MiniGame::BlockPuzzle {

using namespace engine;
namespace Sound = C::AudioIds::Sound::MiniGames::Blast;

void Blocks::goHome() {
  if (rectTransformOrigin) transform().SetPosition(rectTransformOrigin->position());
}

void Blocks::SetTypeBlock(int type) {
  indexBlock = type;
  colorBlock = BlockHelper::DrawColour();
  detroyAllCell();
  blocksMatrix = BlockHelper::CloneBlockMatrix(type);
  sizeBlock = BlockHelper::SizeOf(blocksMatrix);
  for (int r = 0; r < 5; ++r) {
    // All 25 squares get a view and the empty ones are switched off. A shape of 2 columns and 1
    // row has its squares at x = -47 and 47, y = 0.
    for (int c = 0; c < 5; ++c) {
      // The occupied box's centre on the piece's point, as a pivot at that centre would place it.
      const Vec2 at{(static_cast<float>(c) + 0.5f) * Pitch - static_cast<float>(sizeBlock.columns) * Pitch / 2,
                    static_cast<float>(sizeBlock.rows) * Pitch / 2 - (static_cast<float>(r) + 0.5f) * Pitch};
      BlockPuzzle::Cell& cell = MakeCellView(gameObject(), at);
      cell.init();
      cell.SetValueCell(blocksMatrix[r][c]);
      cell.SetCellOfMiniBlock();
      cell.SetColorCell(colorBlock);
      cell.ShowBackgroud(false);
      if (blocksMatrix[r][c] == 0) cell.gameObject().SetActive(false);
      listCell.push_back(&cell);
    }
  }
  goHome();
}

void Blocks::LoadBlock(int index) {
  // The piece stays at zero scale after this call, so the caller has to scale it up.
  transform().SetLocalScale(Vec3{});
  goHome();
  SetTypeBlock(index);
}

void Blocks::LoadNewBlock() {
  transform().SetLocalScale(Vec3{});
  goHome();
  SetTypeBlock(BlockHelper::DrawShape());
  setScaleOnDrag(0.5f);
}

void Blocks::setScaleOnDrag(float value) {
  Tweens::Scale(transform(), Vec3{value, value, 1}, 0.1f);
  // At full size the cells shrink to 0.8 and show gaps between them; at tray size they fill their
  // pitch.
  for (const auto& cell : listCell)
    if (cell) cell->SetAnimScale(value == 1 ? 0.8f : 1);
}

void Blocks::SetStatusMove(bool b) {
  for (const auto& cell : listCell)
    if (cell) cell->SetStatusMove(b);
}

void Blocks::SetTouchMoveUp(float x, float y) {
  _move = Tweens::LocalMove(transform(), Vec3{x, y + static_cast<float>(distanceFinger), 0}, 0.07f).SetEase(Ease::Linear);
  setScaleOnDrag(1);
  SetStatusMove(false);
  G::AudioPlayer()->PlaySound(Sound::TouchOnBlock);
}

void Blocks::SetTouchMove(float x, float y) {
  // Without this the lift tween of SetTouchMoveUp would go on pulling the piece to where the press
  // began.
  _move.Kill();
  transform().SetLocalPosition(Vec3{x, y + static_cast<float>(distanceFinger), 0});
}

void Blocks::SetTouchMoveDown() {
  if (rectTransformOrigin) _move = Tweens::Move(transform(), rectTransformOrigin->position(), 0.15f).SetEase(Ease::Linear);
  setScaleOnDrag(0.5f);
  SetStatusMove(false);
  G::AudioPlayer()->PlaySound(Sound::ReleaseBlock);
}

// Acts on the cells present now, so it has to be repeated after each SetTypeBlock, which makes new
// ones.
void Blocks::SetTypeBlockReview() {
  for (const auto& cell : listCell) {
    if (!cell) continue;
    cell->transform().SetLocalScale(Vec3{0.8f, 0.8f, 0.8f});
    cell->SetOpacity(0.5f);
  }
  isBlockReview = true;
}

void Blocks::SetColorBlock(int color) {
  // Repaints the cells only; colorBlock keeps the colour drawn in SetTypeBlock. The scale is reset
  // below because LoadBlock leaves it at zero.
  for (const auto& cell : listCell)
    if (cell) cell->SetColorCell(color);
  transform().SetLocalScale(Vec3::One());
}

void Blocks::detroyAllCell() {
  for (const auto& cell : listCell)
    if (cell) Destroy(&cell->gameObject());
  listCell.clear();
}

}  // namespace MiniGame::BlockPuzzle
