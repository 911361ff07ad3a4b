#pragma once
#include <array>
#include <string>

#include "hub/challenges/GameIds.h"
#include "platform/core/Math.h"

namespace MiniGames::Frame {

// The daily-challenge game ids, fixed across the game.
enum class GameId { FlappyBird = 0, StackJump = 1, G2048 = 2, Sudoku = 3, CirclePong = 4, BlockPuzzle = 5 };

// What the shared frame needs to know of one game. Everything a game does differently from the others is either
// here or an option of the call that does it.
struct MiniGameInfo {
  GameId Id;
  const char* MusicId;
  bool LowersMusic;    // to half volume while the game is shown
  float PanelSeconds;  // how long the second-chance panel waits, in game time

  // The interstitial gate.
  const char* PlayCounterKey;  // null: every gate passes its counter test
  int PlayCounterModulo;
  bool SkipsGateAtTutorialStart;      // never an interstitial at tutorial step 0
  bool SetsInterstitialActionAtGate;  // else the game stores the name elsewhere
  const char* InterstitialActionWord;
  bool LoadsInterstitialWhenNotShown;
  bool RegistersCloseAfterShow;  // shows first, then listens for the close

  // Score-only payouts; null where the game computes its silver itself (the 2048, the Sudoku).
  int (*Payout)(int score);

  float TallScreenOffset;  // how far the silver board moves down on the notched tall screens, in canvas units
  engine::Vec3 FreeFishLabelPosition;

  int id() const { return static_cast<int>(Id); }
  const char* SceneName() const { return Gameplay::GameIds[static_cast<std::size_t>(Id)].SceneName; }
  // In analytics and in the placement names.
  const char* GameName() const { return Gameplay::GameIds[static_cast<std::size_t>(Id)].AnalyticsName; }
};

const std::array<MiniGameInfo, 6>& AllGames();
// Throws OutOfRangeError for an id that is not a game.
const MiniGameInfo& Info(GameId id);

// "{action}_{game name}", the form of every placement name the mini-games store.
std::string Placement(const std::string& action, const MiniGameInfo& game);

namespace PlacementAction {
inline constexpr const char* GameOver = "gameover";
inline constexpr const char* SudokuGameOver = "home_gameover";
inline constexpr const char* SecondChanceVideo = "watchads_omc";
inline constexpr const char* FreeFishVideo = "watchads_free_fish";
}  // namespace PlacementAction

// The 2048 adds a bonus for its largest merged tile of the visit.
int G2048Payout(int score, int largestMergedTile);

}  // namespace MiniGames::Frame
