#pragma once
#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TemporaryFolder.h"

namespace engine {

// An engine for tests and benchmarks: no window, no sound, an empty data folder of its own, and clocks that
// move only when stepped. The local clock starts at noon on 2024-05-15 (change it with LocalClock::Set).
//
// Before each frame it waits for the work running on other threads (BackgroundWork) to finish, as a headless run
// of the game does: what such work posts then lands on the frame after the one that started it, so that a run
// repeats frame for frame whatever the machine's load.
class HeadlessHost {
 public:
  // Rounded up, so that 60 frames are never short of a second.
  static constexpr Ticks FrameTime{16'666'667};

  HeadlessHost();

  void Step(int frames = 1, Ticks delta = FrameTime);
  // As many frames as cover this much real time.
  void Advance(double seconds);
  // False when the condition still fails after `maxFrames` frames of `delta` each.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600, Ticks delta = FrameTime);
  // As StepUntil, for work on another thread: the clocks stand still, the frames do not wait for that work, and
  // the limit is a wall-clock watchdog.
  bool PumpUntil(const std::function<bool()>& condition);

  // Off for a test of work that stays unfinished across frames (a stalled download, a fetch given way to).
  void SetWaitsForOtherThreads(bool waits) { waitsForOtherThreads_ = waits; }
  // True while a frame waits for that work; a test that holds a worker back lets it go then. Any thread.
  bool isWaitingForOtherThreads() const { return waiting_; }

  // Each of these steps the frames that deliver it.
  void Pointer(PointerInput::Action action, Vec2 position, int id = 0);
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to, int frames = 5);
  void Press(Key key);
  // Taps the middle of the first element that a pointer could hit named or showing `target` (UiProbe::Find).
  // False, without a step, when there is none.
  bool TapOn(std::string_view target);
  // Steps until such an element can be hit; false when it still cannot after `maxFrames`.
  bool WaitFor(std::string_view target, int maxFrames = 600);

  // Quits and starts a new engine on the same data folder, at the same local time.
  void Restart();

  Engine& engine() { return *engine_; }
  LogCapture& log() { return log_; }
  const std::filesystem::path& dataFolder() const { return folder_.path(); }

 private:
  void StartEngine();
  void Frame(Ticks delta, bool settle);

  LogCapture log_;
  TemporaryFolder folder_;
  std::optional<Engine> engine_;
  bool waitsForOtherThreads_ = true;
  std::atomic<bool> waiting_ = false;
};

}  // namespace engine
