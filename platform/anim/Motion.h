#pragma once
#include "platform/core/Math.h"

namespace engine {

// What a figure's picture does during a skeletal animation. All but Open and Burst loop without a jump.
enum class Motion {
  Still,
  Breathe,
  Sway,  // rocks on its base
  Hop,
  Tap,    // a pointing hand presses
  Shake,  // side to side, like a hand dragging something to and fro
  Open,   // rattles, swells and vanishes
  Burst,  // small copies fly outward and fade
};

// Where one copy of the picture is, in a box one unit across around the origin.
struct Pose {
  Affine placement;
  float alpha = 1;
};

int CopyCount(Motion motion);
// `t` runs from 0 to 1 over the animation.
Pose PoseOf(Motion motion, float t, int copy = 0);

}  // namespace engine
