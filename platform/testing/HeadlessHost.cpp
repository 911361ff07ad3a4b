/*
 * Drives an engine by hand, with one private Frame under every way of moving time. Step, Advance,
 * StepUntil and the input calls let other threads finish first, unless that is switched off;
 * PumpUntil skips the wait and passes no time. Input is pushed before the frame that is to deliver
 * it, and the calls that look for an element ask UiProbe between frames.
 */
#include "platform/testing/HeadlessHost.h"

#include <thread>

#include "BuildSettings.h"
#include "platform/core/BackgroundWork.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/ui/UiProbe.h"

namespace engine {

using Action = PointerInput::Action;

HeadlessHost::HeadlessHost() {
  StartEngine();
  LocalClock::Set(DateTime(2024, 5, 15, 12));
}

void HeadlessHost::StartEngine() {
  engine_.emplace(EngineOptions{.dataFolder = folder_.path(),
                                .assetFolder = build_settings::AssetFolder,
                                .environmentPrefix = {},
                                .applicationId = "test.application",
                                .applicationVersion = "1.0"});
}

// The local time and its offset are read before the old engine quits and set again once the new
// one stands. The old engine is destroyed before the next is built, so two never share the data
// folder.
void HeadlessHost::Restart() {
  const DateTime now = LocalClock::Now();
  const auto offset = LocalClock::UtcOffset(now);
  engine_->Quit();
  engine_.reset();
  StartEngine();
  LocalClock::Set(now, offset);
}

void HeadlessHost::Step(int frames, Ticks delta) {
  for (int i = 0; i < frames; ++i) Frame(delta, waitsForOtherThreads_);
}

void HeadlessHost::Frame(Ticks delta, bool settle) {
  if (settle) {
    waiting_ = true;
    const bool idle = BackgroundWork::WaitUntilIdle(std::chrono::seconds(30));
    waiting_ = false;
    // A stuck worker costs a logged error, not a hung run.
    if (!idle) Log::Error("Work on another thread took over 30 seconds; the frame goes on without it");
  }
  engine_->Frame(delta);
}

void HeadlessHost::Advance(double seconds) {
  const Ticks until = Time::Now(Clock::Real) + ToTicks(seconds);
  while (Time::Now(Clock::Real) < until) Step();
}

bool HeadlessHost::StepUntil(const std::function<bool()>& condition, int maxFrames, Ticks delta) {
  // The condition is tested before the first frame and again after the last, so a `maxFrames` of 2
  // means up to three tests and 0 means one test without a step.
  for (int frame = 0; !condition(); ++frame) {
    if (frame == maxFrames) return false;
    Step(1, delta);
  }
  return true;
}

bool HeadlessHost::PumpUntil(const std::function<bool()>& condition) {
  // Measured on the system's steady clock, since the engine's own clocks stand still in this loop.
  const auto watchdog = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > watchdog) return false;
    std::this_thread::yield();
    Frame(Ticks::zero(), false);
  }
  return true;
}

void HeadlessHost::Pointer(Action action, Vec2 position, int id) {
  Input::Push(PointerInput{action, position, id});
  Step();
}

void HeadlessHost::Tap(Vec2 position) {
  Pointer(Action::Down, position);
  Pointer(Action::Up, position);
}

void HeadlessHost::Drag(Vec2 from, Vec2 to, int frames) {
  Pointer(Action::Down, from);
  // With 5 frames the moves land at 0.2, 0.4, 0.6, 0.8 and 1 of the way, so the pointer is already
  // at `to` when it is released.
  for (int i = 1; i <= frames; ++i) Pointer(Action::Move, Lerp(from, to, static_cast<float>(i) / frames));
  Pointer(Action::Up, to);
}

bool HeadlessHost::TapOn(std::string_view target) {
  const auto element = UiProbe::Find(target);
  if (element) Tap(element->point);
  return element.has_value();
}

bool HeadlessHost::WaitFor(std::string_view target, int maxFrames) {
  return StepUntil([target] { return UiProbe::Find(target).has_value(); }, maxFrames);
}

void HeadlessHost::Press(Key key) {
  Input::Push(KeyInput{key, true});
  Input::Push(KeyInput{key, false});
  Step();
}

}  // namespace engine
