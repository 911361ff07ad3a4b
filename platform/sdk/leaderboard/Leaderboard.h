#pragma once
#include "platform/core/Log.h"

namespace engine {

// The platform's leaderboard screen (the phone's game service). A desktop has none, so the log stands in for it,
// and a test can see that the screen was asked for.
class Leaderboard {
 public:
  static void ShowLeaderboardUI() { Log::Info("Leaderboard: shown"); }
};

}  // namespace engine
