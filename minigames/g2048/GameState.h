/*
 * Defines the move directions and the board states that gate input.
 */
#pragma once

namespace MiniGames::G2048 {

enum class MoveDirection { Right = 0, Left = 1, Up = 2, Down = 3 };
enum class GameState { Playing = 0, GameOver = 1, WaitingForMoveToEnd = 2, Paused = 3 };

}  // namespace MiniGames::G2048
