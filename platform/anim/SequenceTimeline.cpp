/*
 * Plays child timelines as one by turning the sequence's time into a seek on its steps. Insert
 * keeps the steps sorted by start and grows length_. Show first plays out the rounds that have
 * passed, then seeks into the current one; SeekSteps compares the new time with the cursor to
 * choose the order.
 */
#include "platform/anim/SequenceTimeline.h"

#include <algorithm>

namespace engine {

void SequenceTimeline::Append(std::shared_ptr<Timeline> step) {
  // The old end becomes the start of this step and of those joined to it.
  lastAppend_ = length_;
  Join(std::move(step));
}

void SequenceTimeline::Insert(Ticks start, std::shared_ptr<Timeline> step) {
  if (!step) return;
  if (step->rounds == Tween::Forever) throw ArgumentError("a sequence cannot hold an endless tween");
  if (step->inSequence || step.get() == this) throw ArgumentError("a tween can be in one sequence only");
  step->inSequence = true;
  length_ = std::max(length_, start + step->Duration());
  // Goes after steps with an equal start, so those run forward in the order they were added.
  steps_.insert(std::ranges::upper_bound(steps_, start, {}, &Step::start), Step{start, std::move(step)});
}

void SequenceTimeline::Forget() {
  Timeline::Forget();
  ForgetSteps();
  round_ = 0;
}

void SequenceTimeline::Show(std::int64_t round, Ticks timeInRound) {
  // A long frame still plays every round to its end, so that no call is skipped.
  while (round_ < round && IsAlive()) {
    SeekSteps(RunsBackwards(round_) ? Ticks{} : length_);
    ++round_;
    // BeforeStart lies below the cursor, so this pass visits the last step first.
    if (loopType == LoopType::Restart) SeekSteps(BeforeStart);
    if (loopType == LoopType::Incremental) ForgetSteps();
  }
  round_ = round;
  SeekSteps(RunsBackwards(round) ? length_ - timeInRound : timeInRound);
}

// Steps that move the same value must be undone in the opposite order.
void SequenceTimeline::SeekSteps(Ticks time) {
  const bool forward = time >= std::exchange(cursor_, time);
  for (std::size_t i = 0; i < steps_.size() && IsAlive(); ++i) {
    const Step& step = steps_[forward ? i : steps_.size() - 1 - i];
    step.timeline->Seek(time - step.start);
  }
}

void SequenceTimeline::ForgetSteps() {
  for (const Step& step : steps_) step.timeline->Forget();
  cursor_ = BeforeStart;
}

}  // namespace engine
