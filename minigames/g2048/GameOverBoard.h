#pragma once
#include "minigames/g2048/G2048.h"
#include "minigames/g2048/GameController.h"
#include "minigames/g2048/GameManager.h"

namespace MiniGames::G2048 {

// The second-chance panel, the result board and the interstitial gate between them, wired to the board.
void BuildGameOver(engine::GameObject& canvas, G2048& screen, GameManager& board, GameController& controller);

}  // namespace MiniGames::G2048
