#pragma once
#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The one logger; safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }
  static void Exception(std::string_view context, const std::exception_ptr& error);
  static void Write(LogLevel level, std::string_view message);

  // Sends lines to `sink` instead of the system log (empty: back to it). Returns the sink it replaces.
  static Sink SetSink(Sink sink);
};

std::string Describe(const std::exception_ptr& error);

// A value that was stored or received, as a log line quotes it: whole up to 200 characters, else cut there with an
// ellipsis, so that no file or answer can swell the log.
std::string Shortened(std::string_view value);

// Runs foreign code so that its failure is logged and cannot break the caller's loop. False when it threw.
template <class Fn>
bool Guarded(std::string_view context, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (...) {
    Log::Exception(context, std::current_exception());
    return false;
  }
}

}  // namespace engine
