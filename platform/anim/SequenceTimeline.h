/*
 * Declares a timeline that holds other timelines as steps and shows a moment by seeking them.
 */
#pragma once
#include <memory>
#include <vector>

#include "platform/anim/Timeline.h"

namespace engine {

// What stands behind a Sequence.
class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(Component& owner) : Timeline(owner, {}) {}

  void Append(std::shared_ptr<Timeline> step);
  void Join(std::shared_ptr<Timeline> step) { Insert(lastAppend_, std::move(step)); }
  void Insert(Ticks start, std::shared_ptr<Timeline> step);
  void Forget() override;

 private:
  struct Step {
    Ticks start;
    std::shared_ptr<Timeline> timeline;
  };

  void Show(std::int64_t round, Ticks timeInRound) override;
  void SeekSteps(Ticks time);
  void ForgetSteps();

  // Lies below the start of a round, so that even a step starting at 0 is given a negative time.
  static constexpr Ticks BeforeStart{-1};

  std::vector<Step> steps_;  // by start
  Ticks lastAppend_{};
  Ticks cursor_ = BeforeStart;
  // The round last shown, from which Show catches up.
  std::int64_t round_ = 0;
};

}  // namespace engine
