#include "platform/anim/Ease.h"

#include <array>

#include "platform/core/Math.h"

namespace engine {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quint(float t) { return Quad(t) * Cubic(t); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Sine(float t) { return 1 - std::cos(t * Pi / 2); }

float Back(float t) {
  constexpr float Pull = 1.70158f;  // overshoots by a tenth
  return t * t * ((Pull + 1) * t - Pull);
}

// Arcs of one parabola, each twice as wide as the one before; the last is cut at its top.
float Bounce(float t) {
  const float x = t * 2.75f;
  const auto arc = [x](float start, float width) { return (x - start) * (start + width - x); };
  return std::max({arc(0, 0.25f), arc(0.25f, 0.5f), arc(0.75f, 1), arc(1.75f, 2)});
}

// In the order of Ease.
constexpr std::array InCurves{Quad, Cubic, Quint, Expo, Sine, Back, Bounce};

}  // namespace

float Evaluate(Ease ease, float t) {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InQuad);
  const auto in = InCurves[index / 3];
  switch (index % 3) {
    case 0:
      return in(t);
    case 1:
      return 1 - in(1 - t);
    default:
      return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace engine
