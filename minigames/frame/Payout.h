#pragma once
#include "minigames/frame/MiniGameInfo.h"

namespace MiniGames::Frame {

// The end of a run: the silver into the profile and the reports. No game pays gold.
class Payout {
 public:
  // Pay, ReportGameOver and ReportChallenge, in that order.
  static void PayAndReport(const MiniGameInfo& game, int score, int silver);

  // AddSilver (also 0) and the resource-earn event.
  static void Pay(const MiniGameInfo& game, int silver);
  static void ReportGameOver(const MiniGameInfo& game, int score, int silver);
  // The final result, stored in the day's challenge of this game.
  static void ReportChallenge(const MiniGameInfo& game, int score);
};

}  // namespace MiniGames::Frame
