#pragma once
#include <chrono>

#include "platform/core/DateTime.h"

namespace engine {

// The device's date and time. Nothing else in the game asks the system for them.
class LocalClock {
 public:
  static DateTime Now();
  static DateTime UtcNow();
  // How far the device's zone is ahead of UTC at a local time.
  static std::chrono::minutes UtcOffset(const DateTime& local);

  // Replaces the device's clock: it reads `now` at once and runs on with the engine's real time.
  static void Set(const DateTime& now, std::chrono::minutes utcOffset = {});
};

}  // namespace engine
