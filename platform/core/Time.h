#pragma once
#include <chrono>
#include <cstdint>

namespace engine {

// Time is counted in whole ticks: summed floats drift, and a wait must end on the same frame on every run.
using Ticks = std::chrono::nanoseconds;

// Rounded to the microsecond, so that 0.3f means 0.3 s and not the float just above it.
Ticks ToTicks(double seconds);
constexpr float ToSeconds(Ticks ticks) { return static_cast<float>(std::chrono::duration<double>(ticks).count()); }

// Game time follows the time scale and skips long stalls; real time does neither.
enum class Clock { Game, Real };

class Time {
 public:
  static constexpr Ticks FixedStep = std::chrono::milliseconds(20);
  // The most game time one frame may cover, which also caps the fixed steps after a stall.
  static constexpr Ticks MaxFrame = std::chrono::milliseconds(333);

  static Ticks Now(Clock clock);
  // In a fixed update, the game delta is the fixed step.
  static Ticks Delta(Clock clock);

  static float time() { return ToSeconds(Now(Clock::Game)); }
  static float deltaTime() { return ToSeconds(Delta(Clock::Game)); }
  static float realtimeSinceStartup() { return ToSeconds(Now(Clock::Real)); }
  static float unscaledDeltaTime() { return ToSeconds(Delta(Clock::Real)); }
  static constexpr float fixedDeltaTime() { return ToSeconds(FixedStep); }
  static float timeSinceLevelLoad();
  static std::int64_t frameCount();

  static float timeScale();
  static void SetTimeScale(float scale);

 private:
  friend class Engine;
  friend class SceneLoader;
  static void BeginFrame(Ticks realDelta, bool gameClockRuns = true);
  static bool BeginFixedStep();
  static void MarkLevelLoad();
};

}  // namespace engine
