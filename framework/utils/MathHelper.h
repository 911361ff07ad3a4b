#pragma once
#include "platform/core/Math.h"

namespace Utils {

class MathHelper {
 public:
  // Both roundings stop at the ends of the int range and give 0 for NaN.
  static int RoundUpToInt(float number);
  // A tie goes to the even neighbour.
  static int RoundToInt(float number);
  // In degrees; negative when `vec2` lies clockwise of `vec1`.
  static float AngleTo(engine::Vec2 vec1, engine::Vec2 vec2);
  static engine::Vec3 GetPositionWithBezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
};

}  // namespace Utils
