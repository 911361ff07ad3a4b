#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace MiniGame::BlockPuzzle {

// One square of the board, or of a piece: its background, its coloured square and the grey overlay of a lost board.
class Cell : public engine::Component {
 public:
  engine::Handle<engine::Image> CellColor;
  engine::Handle<engine::Image> ColorTheme;
  engine::Handle<engine::GameObject> Backgroud;
  std::vector<engine::SpritePtr> ListColor;  // per colour 0 to 5
  int valueBlock = 0;
  int typeColorBlock = 0;

  void init() {}
  void SetValueCell(int vl);
  void SetColorCell(int typeColor);
  void SetColorDemo(int typeColor);
  void SetColorReal();
  void SetOpacity(float value);
  void SetAnimScale(float value);
  // The tray draws after the board, so a piece is above it on every layer; these keep the calls of the rules.
  void SetCellOfMiniBlock() {}
  void SetStatusMove(bool) {}
  void AnimScore(float delayTime);
  void RunAnimGray();
  void ResetAnimGray();
  void HideColorTheme();
  void ShowBackgroud(bool value);
  int GetValueCell() const { return valueBlock; }

 private:
  void showPicture(int colour);
  void playClearSound();
};

}  // namespace MiniGame::BlockPuzzle
