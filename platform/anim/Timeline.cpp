#include "platform/anim/Timeline.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

void Timeline::Seek(Ticks time) {
  if (!IsAlive()) return;
  time -= delay;
  if (time < Ticks{}) {
    if (std::exchange(position_, std::nullopt)) Show(0, Ticks(-1));
    return;
  }

  const bool endless = rounds == Tween::Forever && length_ > Ticks{};
  const bool atEnd = !endless && time >= length_ * rounds;
  if (atEnd) time = length_ * rounds;
  if (position_ == time) return;
  const bool forward = position_ < time;
  position_ = time;

  const std::int64_t round = atEnd ? std::max(rounds, 1) - 1 : time / length_;
  if (!Guarded("Tween", [&] { Show(round, time - length_ * round); })) ended_ = true;
  if (!forward) return;
  // Any callback may have ended this timeline.
  if (IsAlive()) Guarded("Tween update", onUpdate);
  if (!atEnd || !IsAlive()) return;
  ended_ = !inSequence;  // a looping sequence plays its steps again
  Guarded("Tween completion", onComplete);
}

void Timeline::End(bool complete) {
  if (complete) {
    if (rounds == Tween::Forever) {
      rounds = position_ && length_ > Ticks{} ? static_cast<int>(*position_ / length_) + 1 : 1;
    }
    // Already there when called from a callback of the last frame, which then goes on to the completion.
    if (!inSequence && position_ == length_ * rounds) return;
    Seek(Duration());
  }
  ended_ = true;
}

}  // namespace engine
