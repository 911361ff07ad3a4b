#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

// Takes every line logged while it lives, in place of the system log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();

  std::vector<std::string> Lines(LogLevel level) const;
  std::vector<std::string> Errors() const { return Lines(LogLevel::Error); }
  bool Contains(LogLevel level, std::string_view fragment) const;
  // Every line of every level, one per row.
  std::string Text() const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<LogLevel, std::string>> lines_;
  Log::Sink previous_;
};

}  // namespace engine
