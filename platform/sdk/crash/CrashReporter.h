#pragma once
#include <filesystem>

namespace engine::crash {

// Stands in for a crash-reporting client: when the program terminates abnormally, on any thread, the reason is
// written to a file in `folder()`. Nothing leaves the device.
class CrashReporter {
 public:
  // Lasts until the engine ends; calling it again changes nothing.
  static void Initialize();
  static bool isInitialized();
  static std::filesystem::path folder();
};

}  // namespace engine::crash
