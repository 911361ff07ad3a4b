#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "platform/anim/AnimationPlayer.h"
#include "platform/anim/ClipState.h"

namespace engine {

// Plays named clips on its object. Deactivating it stops them. An unknown name is a KeyNotFoundError.
class ClipPlayer : public AnimationPlayer {
 public:
  // The clip to play whenever the player is enabled, if any.
  std::string playOnEnable;

  ClipState& AddClip(AnimationClip clip) { return states_.emplace_back(std::move(clip)); }
  ClipState& State(std::string_view clip);

  // Stops the other clips and starts this one from its beginning, unless it is already playing.
  void Play(std::string_view clip);
  // The objects keep their pose.
  void Stop();
  // Poses the objects now, by the times of the playing clips. Raises no events.
  void Sample();
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Advance(float seconds) override;

 private:
  std::deque<ClipState> states_;  // callers keep references
};

}  // namespace engine
