#include "framework/utils/XRandom.h"

#include <climits>
#include <random>

#include "platform/core/Errors.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Shared.h"

namespace Utils {
namespace {

struct Source {
  std::mt19937_64 _random{static_cast<std::uint32_t>(engine::LocalClock::UtcNow().ticks())};
};

// The standard distributions differ between libraries, so the draws are shaped here.
std::uint64_t NextBits() { return engine::Shared<Source>()._random(); }

}  // namespace

int XRandom::Range(int min, int max) {
  if (max < min) throw engine::OutOfRangeError("a random range ends before it begins");
  if (max == min) return min;
  const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float XRandom::Range(float min, float max) { return min + (max - min) * NextFloat(); }

float XRandom::RangeInclusive(float min, float max) {
  constexpr auto Top = static_cast<float>((1u << 24) - 1);
  const float r = static_cast<float>(NextBits() >> 40) / Top;
  return r >= 1 ? max : min + (max - min) * r;
}

// 24 bits are what a float holds exactly; more could round up to 1.
float XRandom::NextFloat() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

int XRandom::NextInt() { return Range(0, INT_MAX); }

bool XRandom::NextBool() { return Range(0, 2) == 1; }

void XRandom::Seed(std::uint32_t seed) { engine::Shared<Source>()._random.seed(seed); }

}  // namespace Utils
