/*
 * Writes a log file with the reason when the program terminates. Initialize creates a single
 * TerminateHook in shared storage, which gathers the folder, the start time and the header and
 * then installs itself as the terminate handler. On termination the static handler finds the hook
 * through a process-wide pointer, has it write the file and passes control to the handler that was
 * there before.
 */
#include "platform/sdk/crash/CrashReporter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/files/Files.h"

namespace engine::crash {
namespace {

std::string Stamp(const DateTime& t) {
  // Room for six ints of up to 11 characters each, the hyphen and the terminator, 68 in all.
  char text[80];
  std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", t.year(), t.month(), t.day(), t.hour(), t.minute(),
                t.second());
  return text;
}

// Gathers all it needs up front, because the handler may run on a thread that must not touch the engine.
class TerminateHook {
 public:
  TerminateHook() : folder_(CrashReporter::folder()), started_(Stamp(LocalClock::UtcNow())) {
    const EngineOptions& options = Engine::Get().options();
    header_ = "Application: " + options.applicationId + " " + options.applicationVersion +
              "\nStarted (UTC): " + started_ + "\n";
    // The earlier handler and the pointer are stored before OnTerminate is installed, so a
    // termination on another thread right afterwards finds both.
    previous_ = std::get_terminate();
    installed_ = this;
    std::set_terminate(&OnTerminate);
  }
  ~TerminateHook() {
    std::set_terminate(previous_);
    installed_ = nullptr;
  }
  TerminateHook(const TerminateHook&) = delete;
  TerminateHook& operator=(const TerminateHook&) = delete;

 private:
  [[noreturn]] static void OnTerminate() {
    if (const TerminateHook* hook = installed_) {
      // Null when terminate was called with no exception being handled, for example by destroying
      // a std::thread that is still joinable.
      const std::exception_ptr error = std::current_exception();
      Guarded("Crash report", [&] { hook->Write(error); });
      if (hook->previous_) hook->previous_();
    }
    // Reached when there is no hook, no earlier handler, or one that returned; a terminate handler
    // must not return.
    std::abort();
  }

  void Write(const std::exception_ptr& error) const {
    const std::string reason = error ? "uncaught exception: " + Describe(error) : "terminated without an exception";
    std::filesystem::create_directories(folder_);
    std::filesystem::path file = folder_ / ("crash-" + started_ + ".log");
    // The name holds the start time to the second, so two runs can share it. The second file then
    // ends in "-2" and the third in "-3", and no earlier report is overwritten.
    for (int n = 2; std::filesystem::exists(file); ++n) {
      file = folder_ / ("crash-" + started_ + "-" + std::to_string(n) + ".log");
    }
    Files::WriteAtomically(file, header_ + "Reason: " + reason + "\n");
  }

  // A terminate handler takes no argument, so this one pointer has to be process-wide.
  static inline std::atomic<const TerminateHook*> installed_ = nullptr;

  std::filesystem::path folder_;
  std::string started_, header_;
  std::terminate_handler previous_ = nullptr;
};

std::optional<TerminateHook>& Hook() { return Shared<std::optional<TerminateHook>>(); }

}  // namespace

void CrashReporter::Initialize() {
  if (!Hook()) Hook().emplace();
}

bool CrashReporter::isInitialized() { return Hook().has_value(); }

std::filesystem::path CrashReporter::folder() { return Engine::Get().options().dataFolder / "crashes"; }

}  // namespace engine::crash
