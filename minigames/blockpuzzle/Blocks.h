#pragma once
#include <vector>

#include "minigames/blockpuzzle/BlockHelper.h"
#include "minigames/blockpuzzle/Cell.h"
#include "platform/core/Component.h"
#include "platform/anim/Tween.h"
#include "platform/core/Handle.h"

namespace MiniGame::BlockPuzzle {

// One piece: a tray slot's, or the ghost that shows where the dragged piece would land. Its 25 squares sit at the
// board's pitch at scale 1, the occupied box's centre on the piece's own point.
class Blocks : public engine::Component {
 public:
  static constexpr float Pitch = 94;

  engine::Handle<engine::Transform> rectTransformOrigin;  // the home point in the tray
  int distanceFinger = 300;
  int colorBlock = 0;
  BlockMatrix blocksMatrix{};
  std::vector<engine::Handle<BlockPuzzle::Cell>> listCell;
  BlockSize sizeBlock;
  int indexBlock = 0;
  bool isBlockReview = false;

  void SetTypeBlock(int type);
  void LoadBlock(int index);
  void LoadNewBlock();
  void setScaleOnDrag(float value);
  void SetStatusMove(bool b);
  void SetTouchMoveUp(float x, float y);
  void SetTouchMove(float x, float y);
  void SetTouchMoveDown();
  void SetTypeBlockReview();
  void SetColorBlock(int color);
  int GetValue(int x, int y) const { return blocksMatrix[x][y]; }
  BlockSize GetSizeBlock() const { return sizeBlock; }
  int GetIndexBlock() const { return indexBlock; }
  int GetColorBlock() const { return colorBlock; }
  void detroyAllCell();

 private:
  void goHome();

  engine::Tween _move;
};

}  // namespace MiniGame::BlockPuzzle
