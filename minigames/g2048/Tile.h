#pragma once
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGames::G2048 {

// One cell of the 4x4 board. The scene holds sixteen; only their numbers change during a visit.
class Tile : public engine::Component {
 public:
  static constexpr const char* ImageChildName = "NumberedCell";

  bool mergedThisTurn = false;
  int indRow = 0, indCol = 0;  // row 0 is the top, column 0 the left

  int Number() const { return number; }
  // 0 empties the cell; anything else styles and shows it.
  void SetNumber(int value);

  void SetEmpty();
  void SetVisible();
  void PlayAppearAnimation();
  void PlayMergeAnimation();

  void ApplyStyle(int num);
  void ApplyStyleFromHolder(int index);
  void ApplyMaxStyleFromHolder(int index, const std::string& numberText);

  // The continue's removal: the tile keeps its number until its shrink has ended.
  void AnimMoreChance();
  void EndAnimMoreChance();
  // A removal belongs to the game that continued: the next game stops it, and the tile keeps what it holds then.
  void CancelMoreChance();
  bool IsRemoving() const { return _removing; }

  int number = 0;
  engine::Handle<engine::Animator> animationTile;
  engine::Handle<engine::Text> tileText;
  engine::Handle<engine::Image> tileImage;

 protected:
  void Awake() override;

 private:
  bool _removing = false;
  engine::Sequence _removal;
};

}  // namespace MiniGames::G2048
