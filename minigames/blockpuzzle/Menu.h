#pragma once
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace MiniGame::BlockPuzzle {

// The game's start board. What it shows is set once a visit, when it first shows: at the visit's start, or, in a
// visit begun by the result board's replay, when the pause board's home first opens it. Opened again from the pause
// board it keeps its texts.
class Menu : public engine::Component {
 public:
  engine::Handle<engine::Text> lbSliveFish, lbBestScore;
  engine::Handle<engine::Transform> boardSliverFish;

 protected:
  void Start() override;
};

}  // namespace MiniGame::BlockPuzzle
