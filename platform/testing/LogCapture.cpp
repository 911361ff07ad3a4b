/*
 * Puts a sink of its own into Log on construction and gives the previous one back on destruction,
 * so captures have to end in the reverse order of their creation. The sink and the readers share
 * one mutex, as lines may arrive from any thread.
 */
#include "platform/testing/LogCapture.h"

#include <algorithm>

namespace engine {

LogCapture::LogCapture() {
  previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
    std::scoped_lock lock(mutex_);
    lines_.emplace_back(level, text);
  });
}

LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<std::string> LogCapture::Lines(LogLevel level) const {
  std::scoped_lock lock(mutex_);
  std::vector<std::string> found;
  for (const auto& [lineLevel, text] : lines_) {
    if (lineLevel == level) found.push_back(text);
  }
  return found;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
  // Lines takes the lock and returns a copy; locking here as well would deadlock, as the mutex is
  // not recursive.
  return std::ranges::any_of(Lines(level), [&](const std::string& line) { return line.find(fragment) != line.npos; });
}

std::string LogCapture::Text() const {
  std::scoped_lock lock(mutex_);
  std::string all;
  for (const auto& line : lines_) all += line.second + '\n';
  return all;
}

void LogCapture::Clear() {
  std::scoped_lock lock(mutex_);
  lines_.clear();
}

}  // namespace engine
