/*
 * Keeps a game clock, a real clock and a fixed-step clock in one shared state, which the static
 * getters read. BeginFrame moves the first two, then repeated BeginFixedStep calls let fixed time
 * catch up with game time. The call that returns false also ends fixed mode, so Delta gives the
 * frame's own delta again.
 */
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Shared.h"

namespace engine {
namespace {

struct TimeState {
  Ticks game{}, real{}, gameDelta{}, realDelta{};
  Ticks fixed{}, levelLoad{};
  std::int64_t frame = 0;
  float scale = 1;
  bool inFixedStep = false;
};

TimeState& State() { return Shared<TimeState>(); }

}  // namespace

Ticks ToTicks(double seconds) {
  constexpr double Century = 3.2e9;  // keeps an infinite wait inside the tick range
  // Tested first because clamp would let NaN through and rounding it gives no defined value.
  if (std::isnan(seconds)) return {};
  return std::chrono::microseconds(std::llround(std::clamp(seconds, -Century, Century) * 1e6));
}

Ticks Time::Now(Clock clock) { return clock == Clock::Game ? State().game : State().real; }

Ticks Time::Delta(Clock clock) {
  const TimeState& s = State();
  if (clock == Clock::Real) return s.realDelta;
  return s.inFixedStep ? FixedStep : s.gameDelta;
}

float Time::timeSinceLevelLoad() { return ToSeconds(State().game - State().levelLoad); }
std::int64_t Time::frameCount() { return State().frame; }
float Time::timeScale() { return State().scale; }
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
void Time::MarkLevelLoad() { State().levelLoad = State().game; }

void Time::BeginFrame(Ticks realDelta, bool gameClockRuns) {
  TimeState& s = State();
  ++s.frame;
  s.realDelta = realDelta;
  const double scale = gameClockRuns ? s.scale : 0;
  // A 500 ms stall at scale 0.5 adds 333 * 0.5 = 166.5 ms here, while real time gets all 500.
  s.gameDelta = Ticks(std::llround(static_cast<double>(std::min(realDelta, MaxFrame).count()) * scale));
  s.real += s.realDelta;
  s.game += s.gameDelta;
}

bool Time::BeginFixedStep() {
  TimeState& s = State();
  // With fixed at 40 ms and game at 65, one step reaches 60 and the next is refused; the 5 ms left
  // carry over.
  s.inFixedStep = s.fixed + FixedStep <= s.game;
  if (s.inFixedStep) s.fixed += FixedStep;
  return s.inFixedStep;
}

}  // namespace engine
