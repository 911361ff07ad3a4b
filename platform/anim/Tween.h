#pragma once
#include <memory>

#include "platform/anim/Ease.h"
#include "platform/core/Delegate.h"
#include "platform/core/Time.h"

namespace engine {

class Timeline;

enum class LoopType {
  Restart,
  Yoyo,
  Incremental,  // each round goes on from where the last one ended
};

// A reference to a tween made by Tweens. Dropping it does not stop the tween. Once the tween has ended (and for a
// default Tween, or one in a cloned component) every operation does nothing.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : timeline_(std::move(timeline)) {}
  Tween(const Tween& other) { *this = other; }
  Tween& operator=(const Tween& other);

  // Settings, for the frame the tween is made in. The defaults: OutQuad, no delay, one round, game time.
  Tween SetEase(Ease ease) const;
  // Waited once, not per round.
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int rounds, LoopType type = LoopType::Restart) const;
  Tween SetClock(Clock clock) const;
  Tween OnUpdate(Delegate<> call) const;
  Tween OnComplete(Delegate<> call) const;

  bool IsActive() const;
  // Jumps to the end and calls the completion now. An endless tween ends with its current round.
  void Complete() const;
  void Kill(bool complete = false) const;

 protected:
  friend class Sequence;
  std::weak_ptr<Timeline> timeline_;
};

// Tweens and calls laid out on one timeline. A tween put into a sequence runs on the sequence's clock and keeps
// its own ease, delay, loops and callbacks, which must be set by then. An endless one is an ArgumentError.
class Sequence : public Tween {
 public:
  using Tween::Tween;

  Sequence Append(const Tween& tween) const;
  // Starts together with what was last appended.
  Sequence Join(const Tween& tween) const;
  Sequence Insert(float atSeconds, const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Delegate<> call) const;
  Sequence InsertCallback(float atSeconds, Delegate<> call) const;
};

}  // namespace engine
