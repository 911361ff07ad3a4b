#pragma once

// How a snapping scroll view enlarges the item it rests on.
struct ScaleItem {
  bool enabled = false;
  float scaleNormal = 1;
  float scaleTo = 1.2f;
  float time = 0.3f;  // seconds
};
