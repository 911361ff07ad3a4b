/*
 * Moves a shown number towards a target on a chosen clock. Start only records the settings and the
 * first due time; Update does the counting, at most one step a frame, and show stores each value
 * before passing it on.
 */
#include "minigames/frame/CountUp.h"

#include <algorithm>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/G.h"

namespace MiniGames::Frame {

void CountUp::Start(float delay, float interval, int step, int target, engine::Clock clock) {
  _from.reset();
  _interval = engine::ToTicks(interval);
  _step = std::max(step, 1);
  _target = target;
  _clock = clock;
  _isRunning = true;
  _hasWoken = false;
  _nextAt = engine::Time::Now(clock) + engine::ToTicks(delay);
}

void CountUp::StartFrom(int from, float delay, float interval, int step, int target, engine::Clock clock) {
  // Start clears _from, so it has to run before the assignment.
  Start(delay, interval, step, target, clock);
  _from = from;
}

void CountUp::Set(int value) {
  _isRunning = false;
  show(value);
}

void CountUp::Finish() {
  if (!_isRunning) return;
  _isRunning = false;
  show(std::max(_value, _target));
  OnFinished();
}

void CountUp::Update() {
  if (!_isRunning || engine::Time::Now(_clock) < _nextAt) return;
  if (!std::exchange(_hasWoken, true)) {
    if (!SoundId.empty() && G::AudioPlayer()) G::AudioPlayer()->PlaySound(SoundId);
    show(_from.value_or(_value));
  }
  if (_value >= _target) {
    _isRunning = false;
    show(_value);
    OnFinished();
    return;
  }
  // Summed in 64 bits so that a large step cannot overflow; 95 with a step of 10 and a target of
  // 100 shows 100.
  show(static_cast<int>(std::min<long long>(static_cast<long long>(_value) + _step, _target)));
  // Timed from now, so a slow frame delays the count and causes no burst of steps.
  _nextAt = engine::Time::Now(_clock) + _interval;
}

void CountUp::show(int value) {
  _value = value;
  OnShow(value);
}

}  // namespace MiniGames::Frame
