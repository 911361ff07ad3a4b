#pragma once
#include <cstdint>
#include <optional>

#include "platform/anim/Tween.h"
#include "platform/core/Component.h"

namespace engine {

// What stands behind a Tween: its timing and callbacks. By itself it only lets time pass; subclasses show something.
class Timeline {
 public:
  Timeline(Component& owner, Ticks roundLength) : target(&owner), length_(roundLength) {}
  virtual ~Timeline() = default;

  Handle<Component> target;
  Ticks delay{};
  int rounds = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  Delegate<> onUpdate, onComplete;
  bool inSequence = false;

  bool IsAlive() const { return !ended_ && target; }
  // The delay and every round; not for an endless timeline.
  Ticks Duration() const { return delay + length_ * rounds; }

  // Moves to `time`, counted from before the delay. Callbacks are made only when moving forward.
  void Seek(Ticks time);
  void End(bool complete);
  // The next seek starts afresh, from the values the target has by then.
  virtual void Forget() { position_.reset(); }

 protected:
  virtual void Show(std::int64_t /*round*/, Ticks /*timeInRound*/) {}
  bool RunsBackwards(std::int64_t round) const { return loopType == LoopType::Yoyo && round % 2 == 1; }

  Ticks length_;

 private:
  std::optional<Ticks> position_;  // after the delay; empty until then
  bool ended_ = false;
};

}  // namespace engine
