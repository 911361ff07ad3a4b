#pragma once
#include <cstdint>
#include <memory>

#include "platform/anim/AnimationClip.h"

namespace engine {

enum class WrapMode { Once, Loop };

// Where one player stands in one clip.
class ClipState {
 public:
  explicit ClipState(AnimationClip clip);

  // Whether it is playing. A clip played once turns this off at its end, where it stays.
  bool enabled = false;
  float time = 0;
  float speed = 1;  // not negative
  WrapMode wrapMode;

  const std::string& name() const { return clip_->name(); }
  float length() const { return clip_->length(); }
  float normalizedTime() const { return length() > 0 ? time / length() : 1; }
  void SetNormalizedTime(float fraction) { time = fraction * length(); }

  // From the beginning; the frame it is called in does not count.
  void Restart();
  void Sample(GameObject& root) const { clip_->Sample(root, time); }
  // Moves on, poses the tree and raises the events passed. True when it reached the clip's end.
  bool Advance(GameObject& root, float seconds);

 private:
  std::shared_ptr<const AnimationClip> clip_;
  std::int64_t startFrame_ = -1;
};

}  // namespace engine
