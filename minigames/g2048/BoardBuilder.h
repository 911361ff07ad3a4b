#pragma once
#include "minigames/g2048/GameManager.h"
#include "platform/ui/Builders.h"

namespace MiniGames::G2048 {

// The board as the scene has it: sixteen tiles in a 4x4 grid, the style table, the score keeper and the effect
// sounds. Tests build the same board.
GameManager& BuildBoard(engine::GameObject& parent, const engine::Placement& placement);

}  // namespace MiniGames::G2048
