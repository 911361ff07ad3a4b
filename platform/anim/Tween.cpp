/*
 * Passes each operation on a Tween or Sequence to the timeline it refers to and returns a copy, so
 * that calls chain. The handle holds only a weak reference, so an operation first checks that its
 * timeline still exists and is alive. Sequence operations turn intervals and callbacks into plain
 * timelines of their own.
 */
#include "platform/anim/Tween.h"

#include "platform/anim/SequenceTimeline.h"

namespace engine {
namespace {

// The lock keeps the timeline in existence until `change` returns, even if a callback run by it
// drops the other owners. A timeline that is not a `Kind` casts to null and is skipped like an
// ended one.
template <class Kind = Timeline, class Change>
void With(const std::weak_ptr<Timeline>& reference, Change change) {
  const auto timeline = std::dynamic_pointer_cast<Kind>(reference.lock());
  if (timeline && timeline->IsAlive()) change(*timeline);
}

Ticks NotNegative(float seconds) { return std::max(Ticks{}, ToTicks(seconds)); }

// A step of no length, which completes the moment it is reached.
std::shared_ptr<Timeline> CallStep(const Timeline& sequence, Delegate<> call) {
  // The target can be dereferenced because With has just found it alive. At length 0 the first
  // seek to 0 is already the end, so `call` runs within it.
  auto step = std::make_shared<Timeline>(*sequence.target, Ticks{});
  step->onComplete = std::move(call);
  return step;
}

}  // namespace

Tween& Tween::operator=(const Tween& other) {
  // The copy constructor comes through here too, so a handle copied during cloning stays empty and
  // cannot alter or kill the original's tween.
  if (!CloneScope::IsOpen()) timeline_ = other.timeline_;
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  With(timeline_, [&](Timeline& t) { t.ease = ease; });
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  With(timeline_, [&](Timeline& t) { t.delay = NotNegative(seconds); });
  return *this;
}

Tween Tween::SetLoops(int rounds, LoopType type) const {
  With(timeline_, [&](Timeline& t) {
    // Any negative count means endless and 0 becomes 1, so -5 gives Forever and 3 stays 3.
    t.rounds = rounds < 0 ? Forever : std::max(1, rounds);
    t.loopType = type;
  });
  return *this;
}

Tween Tween::SetClock(Clock clock) const {
  With(timeline_, [&](Timeline& t) { t.clock = clock; });
  return *this;
}

Tween Tween::OnUpdate(Delegate<> call) const {
  With(timeline_, [&](Timeline& t) { t.onUpdate = std::move(call); });
  return *this;
}

Tween Tween::OnComplete(Delegate<> call) const {
  // A second call replaces the first callback.
  With(timeline_, [&](Timeline& t) { t.onComplete = std::move(call); });
  return *this;
}

bool Tween::IsActive() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->IsAlive();
}

void Tween::Complete() const { Kill(true); }

void Tween::Kill(bool complete) const {
  With(timeline_, [&](Timeline& t) { t.End(complete); });
}

Sequence Sequence::Append(const Tween& tween) const {
  With<SequenceTimeline>(timeline_, [&](SequenceTimeline& s) { s.Append(tween.timeline_.lock()); });
  return *this;
}

Sequence Sequence::Join(const Tween& tween) const {
  With<SequenceTimeline>(timeline_, [&](SequenceTimeline& s) { s.Join(tween.timeline_.lock()); });
  return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
  With<SequenceTimeline>(timeline_,
                         [&](SequenceTimeline& s) { s.Insert(NotNegative(atSeconds), tween.timeline_.lock()); });
  return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
  // The step shows nothing; its length alone holds the place.
  With<SequenceTimeline>(
      timeline_, [&](SequenceTimeline& s) { s.Append(std::make_shared<Timeline>(*s.target, NotNegative(seconds))); });
  return *this;
}

Sequence Sequence::AppendCallback(Delegate<> call) const {
  With<SequenceTimeline>(timeline_, [&](SequenceTimeline& s) { s.Append(CallStep(s, std::move(call))); });
  return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, Delegate<> call) const {
  With<SequenceTimeline>(timeline_,
                         [&](SequenceTimeline& s) { s.Insert(NotNegative(atSeconds), CallStep(s, std::move(call))); });
  return *this;
}

}  // namespace engine
