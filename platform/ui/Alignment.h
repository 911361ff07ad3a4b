#pragma once
#include "platform/core/Math.h"

// Places in a rectangle as fractions of it: for anchors, pivots and aligning content.
namespace engine::Align {

inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

}  // namespace engine::Align
