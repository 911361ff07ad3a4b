#pragma once

namespace MiniGames::Frame {

// The free-fish video's reward.
class FreeFish {
 public:
  struct Band {
    int Min;  // included
    int Max;  // excluded
  };
  // For a roll r in [0, 100): 6 % of 400 to 499, 10 % of 200 to 399, the rest 100 to 199.
  static Band BandFor(int roll);
  // Rolls and draws from the shared random source.
  static int Draw();
};

}  // namespace MiniGames::Frame
