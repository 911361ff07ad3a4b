#pragma once
#include <cstdint>

namespace Utils {

// The game's one random source, seeded from the clock at first use. A seed gives the same draws on every platform.
class XRandom {
 public:
  // `max` is excluded; equal bounds give `min`. Throws OutOfRangeError when `max` is below `min`.
  static int Range(int min, int max);
  // `max` is excluded.
  static float Range(float min, float max);
  // Both bounds can come out, as the mini-games' engine draws need.
  static float RangeInclusive(float min, float max);
  // In [0, 1).
  static float NextFloat();
  static int NextInt();
  static bool NextBool();

  // Starts the sequence over, for tests and replays.
  static void Seed(std::uint32_t seed);
};

}  // namespace Utils
