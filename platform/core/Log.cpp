/*
 * Passes each line to the installed sink or else to SDL, holding one mutex throughout so that
 * lines and sink changes from different threads cannot interleave. It also turns exceptions and
 * long values into text fit for a line.
 */
#include "platform/core/Log.h"

#include <SDL_log.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

// Recursive because a sink runs under the lock and may itself log on the same thread.
std::recursive_mutex g_mutex;
Log::Sink g_sink;

SDL_LogPriority PriorityOf(LogLevel level) {
  if (level == LogLevel::Error) return SDL_LOG_PRIORITY_ERROR;
  return level == LogLevel::Warning ? SDL_LOG_PRIORITY_WARN : SDL_LOG_PRIORITY_INFO;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  std::scoped_lock lock(g_mutex);
  if (g_sink) return g_sink(level, message);
  // The explicit length is needed: a string_view need not end in a null.
  SDL_LogMessage(SDL_LOG_CATEGORY_APPLICATION, PriorityOf(level), "%.*s", static_cast<int>(message.size()),
                 message.data());
}

void Log::Exception(std::string_view context, const std::exception_ptr& error) {
  Error(std::string(context) + ": " + Describe(error));
}

Log::Sink Log::SetSink(Sink sink) {
  std::scoped_lock lock(g_mutex);
  return std::exchange(g_sink, std::move(sink));
}

std::string Describe(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
    return "no error";
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

std::string Shortened(std::string_view value) {
  constexpr std::size_t MaxCharacters = 200;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A character of UTF-8 begins at any byte that does not continue one.
    const bool begins = (static_cast<unsigned char>(value[i]) & 0xC0) != 0x80;
    // Cuts at the first byte of character 201, so no multi-byte character is split.
    if (begins && ++characters > MaxCharacters) return std::string(value.substr(0, i)) + "\u2026";
  }
  return std::string(value);
}

}  // namespace engine
