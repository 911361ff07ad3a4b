/*
 * Rounding, signed angles and quadratic Bezier points, computed from the arguments alone.
 */
#include "framework/utils/MathHelper.h"

#include <climits>

namespace Utils {
namespace {

int ToInt(double whole) {
  // NaN is tested first because clamp would let it through, and casting it to int is undefined.
  return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, INT_MIN, INT_MAX));
}

}  // namespace

using engine::Vec2;
using engine::Vec3;

int MathHelper::RoundUpToInt(float number) { return ToInt(std::ceil(number)); }

int MathHelper::RoundToInt(float number) { return ToInt(std::nearbyint(number)); }

float MathHelper::AngleTo(Vec2 vec1, Vec2 vec2) {
  if (vec1 == Vec2{} || vec2 == Vec2{}) return 0;
  // Uses vec1 turned a quarter counterclockwise: from (1, 0) to (0, 1) it is 1, and the angle is
  // +90.
  const float side = Vec2::Dot({-vec1.y, vec1.x}, vec2);
  const float angle = std::atan2(std::abs(side), Vec2::Dot(vec1, vec2)) * engine::Rad2Deg;
  return side < 0 ? -angle : angle;
}

Vec3 MathHelper::GetPositionWithBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

}  // namespace Utils
