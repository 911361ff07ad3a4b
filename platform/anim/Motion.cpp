#include "platform/anim/Motion.h"

#include "platform/anim/Ease.h"

namespace engine {
namespace {

constexpr int BurstCopies = 14;

float Wave(float turns) { return std::sin(turns * 2 * Pi); }
// How far `t` is through the stretch from `from` to `to`.
float Within(float t, float from, float to) { return Clamp01((t - from) / (to - from)); }
// Rises from 0 to 1 and falls back over that stretch.
float Hump(float t, float from, float to) { return Wave(Within(t, from, to) / 2); }

// Turns and stretches around the middle of the bottom edge, keeping the area about the same.
Affine OnBase(float degrees, float stretch, float lift = 0) {
  return Affine::TRS({0, lift - 0.5f}, degrees, {1 - stretch, 1 + stretch}) * Affine::TRS({0, 0.5f}, 0, {1, 1});
}

Affine Uniform(Vec2 offset, float degrees, float scale) { return Affine::TRS(offset, degrees, {scale, scale}); }

Pose Opening(float t) {
  const float rattle = Within(t, 0, 0.65f), swell = Within(t, 0.65f, 1);
  const float scale = 1 + 0.5f * Evaluate(Ease::OutQuad, swell);
  return {Uniform({}, 0, scale) * OnBase(12 * rattle * Wave(4 * rattle), 0), 1 - Evaluate(Ease::InQuad, swell)};
}

// An outer and an inner ring.
Pose Spark(float t, int copy) {
  const float turn = static_cast<float>(copy) / BurstCopies;
  const bool outer = copy % 2 == 0;
  const float distance = (outer ? 0.42f : 0.27f) * Evaluate(Ease::OutCubic, t);
  const float scale = (outer ? 0.16f : 0.1f) * Evaluate(Ease::OutQuad, Within(t, 0, 0.2f));
  return {Uniform(Vec2{Wave(turn), Wave(turn + 0.25f)} * distance, 360 * turn + 140 * t, scale),
          1 - Within(t, 0.55f, 1)};
}

}  // namespace

int CopyCount(Motion motion) { return motion == Motion::Burst ? BurstCopies : 1; }

Pose PoseOf(Motion motion, float t, int copy) {
  switch (motion) {
    case Motion::Still:
      break;
    case Motion::Breathe:
      return {OnBase(0, 0.035f * Wave(t))};
    case Motion::Sway:
      return {OnBase(7 * Wave(t), 0)};
    case Motion::Hop:
      return {OnBase(0, -0.1f * (Hump(t, 0, 0.2f) + Hump(t, 0.7f, 0.9f)), 0.18f * Hump(t, 0.2f, 0.7f))};
    case Motion::Tap:
      return {Uniform({0, 0.1f * Hump(t, 0.1f, 0.6f)}, 0, 1 - 0.18f * Hump(t, 0.1f, 0.6f))};
    case Motion::Shake:
      return {Uniform({0.6f * Wave(t), 0}, -8 * Wave(t), 1)};
    case Motion::Open:
      return Opening(t);
    case Motion::Burst:
      return Spark(t, copy);
  }
  return {};
}

}  // namespace engine
