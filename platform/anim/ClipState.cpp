#include "platform/anim/ClipState.h"

#include <limits>

namespace engine {

ClipState::ClipState(AnimationClip clip)
    : wrapMode(clip.looping() ? WrapMode::Loop : WrapMode::Once),
      clip_(std::make_shared<const AnimationClip>(std::move(clip))) {}

void ClipState::Restart() {
  enabled = true;
  time = 0;
  startFrame_ = Time::frameCount();
}

bool ClipState::Advance(GameObject& root, float seconds) {
  constexpr float Rounding = 1e-4f;  // summed frame times must not end a frame late
  constexpr float PastTheEnd = std::numeric_limits<float>::infinity();

  const float from = time;
  if (startFrame_ != Time::frameCount()) time += seconds * std::max(0.0f, speed);
  const bool reachedEnd = time >= length() - Rounding;
  const bool wraps = reachedEnd && wrapMode == WrapMode::Loop && length() > 0;
  if (wraps) {
    time = Repeat(std::max(time, length()), length());
  } else if (reachedEnd) {
    time = length();
    enabled = false;
  }

  // What the clip calls may replay or replace this state, so nothing below touches it.
  const auto clip = clip_;
  const float to = time;
  clip->Sample(root, to);
  clip->RaiseEvents(root, from, reachedEnd ? PastTheEnd : to);
  if (wraps) clip->RaiseEvents(root, 0, to);
  return reachedEnd;
}

}  // namespace engine
