#pragma once
#include "minigames/blockpuzzle/Cell.h"
#include "platform/core/Math.h"

namespace MiniGame::BlockPuzzle {

// A square view at the board's pitch: the empty background, the coloured square and the grey overlay.
Cell& MakeCellView(engine::GameObject& parent, engine::Vec2 position);

}  // namespace MiniGame::BlockPuzzle
