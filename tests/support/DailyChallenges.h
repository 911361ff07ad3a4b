#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetStore.h"
#include "profile/ProfileService.h"

namespace test_support {

// Challenges 2 to 4 of both fixed tables below.
inline constexpr const char* FixedChallenges2To4 = R"(  {"id": 2, "name": "Playful Paws", "level": 2, "reward_fish": 150, "challenge_details": [
    {"game_id": 5, "name": "Score 300 in Block Puzzle", "type": 0, "target": 300, "game_mode": -1, "icon_path": "Images/Games/BlockPuzzle"}]},
  {"id": 3, "name": "Curious Cat", "level": 3, "reward_fish": 200, "challenge_details": [
    {"game_id": 3, "name": "Solve a Sudoku in 5 min", "type": 2, "target": 5, "game_mode": 1, "icon_path": "Images/Games/Sudoku"}]},
  {"id": 4, "name": "Sharp Claws", "level": 4, "reward_fish": 300, "challenge_details": [
    {"game_id": 0, "name": "Score 1500 in Flappy Kivo", "type": 0, "target": 1500.7, "game_mode": -1, "icon_path": "Images/Games/FlappyBird"}]},
)";

// A challenge table whose roll is fixed: each challenge has one variant, on its own game.
//   1: 2048 (2), score 1000          2: block puzzle (5), score 300    3: Sudoku (3), game mode 1 within 5 minutes
//   4: flying game (0), score 1500.7  5: stack jump (1), a match in game mode 2
// Call before the tables load (StartProfile loads them when they are missing); it lasts as long as the engine.
inline void UseFixedChallengeTable() {
  engine::AssetStore::Override("Data/DailyChallenge.json", R"({"list": [
  {"id": 1, "name": "Warm-up", "level": 1, "reward_fish": 100, "challenge_details": [
    {"game_id": 2, "name": "Score 1000 in 2048", "type": 0, "target": 1000, "game_mode": -1, "icon_path": "Images/Games/G2048"}]},
)" + std::string(FixedChallenges2To4) + R"(  {"id": 5, "name": "Top Cat", "level": 5, "reward_fish": 500, "challenge_details": [
    {"game_id": 1, "name": "Finish a hard Stack Jump", "type": 1, "target": 1, "game_mode": 2, "icon_path": "Images/Games/StackJump"}]}
]})");
}

// The fixed table with its first challenge replaced by a score target on `gameId`, so that a run of that game
// moves the day's current challenge without completing it.
inline void UseChallengeTableFirstOn(int gameId, const std::string& name, int target, const std::string& icon) {
  const std::string first = R"({"game_id": )" + std::to_string(gameId) + R"(, "name": ")" + name +
                            R"(", "type": 0, "target": )" + std::to_string(target) +
                            R"(, "game_mode": -1, "icon_path": ")" + icon + R"("})";
  // clang-format off
  engine::AssetStore::Override("Data/DailyChallenge.json", R"({"list": [
  {"id": 1, "name": "Warm-up", "level": 1, "reward_fish": 100, "challenge_details": [)" + first + R"(]},
)" + FixedChallenges2To4 + R"(  {"id": 5, "name": "Top Cat", "level": 5, "reward_fish": 500, "challenge_details": [
    {"game_id": 2, "name": "Score 1000 in 2048", "type": 0, "target": 1000, "game_mode": -1, "icon_path": "Images/Games/G2048"}]}
]})");
  // clang-format on
}

// Completes and rewards the challenges before `id`, so that `id` is the current one.
inline void MakeChallengeCurrent(Profile::ProfileService& profile, int id) {
  for (int before = 1; before < id; ++before) {
    auto entry = std::make_shared<Profile::ProfileData::DailyChallenge>(*profile.CurrentDailyChallenges()[before - 1]);
    entry->IsCompleted = true;
    entry->IsReceivedReward = true;
    profile.UpdateDailyChallenge(entry);
  }
}

}  // namespace test_support
