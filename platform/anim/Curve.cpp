/*
 * Checks the keys once, on construction, so that At can search them by halves without testing for
 * an empty list.
 */
#include "platform/anim/Curve.h"

#include "platform/core/Errors.h"
#include "platform/core/Math.h"

namespace engine {

Curve::Curve(std::initializer_list<Key> keys) : keys_(keys) {
  if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Key::time)) {
    throw ArgumentError("a curve needs keys in time order");
  }
}

float Curve::At(float time) const {
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys_.end()) return last.value;
  // Here last is at or before time and next is strictly after it, so the divisor is positive even
  // when keys share a time.
  return LerpUnclamped(last.value, next->value, Evaluate(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
