#pragma once
#include <array>
#include <string>

#include "framework/startup/C.h"

namespace Gameplay {

// The mini-games by their fixed ids. Profiles, the challenge table and the games store these ids, so they never change.
struct GameIdEntry {
  int Id;
  const char* SceneName;      // a C::Scenes::MiniGames name
  const char* AnalyticsName;  // how analytics names the game
};

inline constexpr std::array<GameIdEntry, 6> GameIds{{
    {0, C::Scenes::MiniGames::FlappyBird, "flappy"},
    {1, C::Scenes::MiniGames::StackJump, "stack_jump"},
    {2, C::Scenes::MiniGames::G2048, "g2048"},
    {3, C::Scenes::MiniGames::Sudoku, "sudoku"},
    {4, C::Scenes::MiniGames::CirclePong, "circle_pong"},
    {5, C::Scenes::MiniGames::BlockPuzzle, "block_pz"},
}};

// The scene a challenge card opens; an unknown id opens the flying game.
inline const char* GameSceneById(int id) {
  return id >= 0 && id < static_cast<int>(GameIds.size()) ? GameIds[id].SceneName : C::Scenes::MiniGames::FlappyBird;
}

// The empty text for an unknown id.
inline std::string GameAnalyticsNameById(int id) {
  return id >= 0 && id < static_cast<int>(GameIds.size()) ? GameIds[id].AnalyticsName : "";
}

}  // namespace Gameplay
