#pragma once
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Time.h"

namespace MiniGames::Frame {

// A number that a board counts up in steps: after a delay it plays its sound and shows where it starts, then adds
// a step (capped at the target) every interval until it reaches the target. One per counted label.
//
// It never lowers what it shows. Started again (a double) it goes on from the value shown towards the new target,
// and one that wakes at or above its target ends where it is.
class CountUp : public engine::Component {
 public:
  std::string SoundId = "fish_raise";  // empty: silent
  engine::Delegate<int> OnShow;        // each value as it is to be shown
  engine::Delegate<> OnFinished;       // once the target is reached

  // From the value shown. A step of 0 counts as 1.
  void Start(float delay, float interval, int step, int target, engine::Clock clock = engine::Clock::Real);
  // From `from`, shown when the delay is over.
  void StartFrom(int from, float delay, float interval, int step, int target,
                 engine::Clock clock = engine::Clock::Real);
  // Shows `value` at once, with no count pending.
  void Set(int value);
  void Stop() { _isRunning = false; }
  // Ends a running count now as its last step would: the target shown (never less than what is shown), then
  // OnFinished. Nothing when it is not running.
  void Finish();

  int Value() const { return _value; }
  int Target() const { return _target; }
  bool IsRunning() const { return _isRunning; }

 protected:
  void Update() override;

 private:
  void show(int value);

  std::optional<int> _from;
  engine::Ticks _interval{};
  int _step = 1;
  int _target = 0;
  engine::Clock _clock = engine::Clock::Real;
  int _value = 0;
  bool _isRunning = false;
  bool _hasWoken = false;
  engine::Ticks _nextAt{};
};

// A step of about a tenth of the amount, as the boards count.
constexpr int TenthStep(int amount) { return amount / 10 > 0 ? amount / 10 : 1; }

}  // namespace MiniGames::Frame
