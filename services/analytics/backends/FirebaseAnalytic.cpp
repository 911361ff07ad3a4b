/*
 * Passes events to the shared client after converting each parameter into one of the client's own
 * value types.
 */
#include "services/analytics/backends/FirebaseAnalytic.h"

#include "platform/sdk/analytics/EventLoggingClient.h"

namespace QTracking {
namespace {

using Client = engine::EventLoggingClient;

// An int32 becomes an int64 and a float a double; whatever else Value holds becomes text. Widening
// adds no precision: 0.01f arrives as about 0.0099999998.
Client::Value Widen(const Value& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return static_cast<std::int64_t>(*integer);
  if (const auto* number = std::get_if<float>(&value)) return static_cast<double>(*number);
  return ToText(value);
}

}  // namespace

void FirebaseAnalytic::Init() { Client::Get().CheckAndFixDependencies(); }

void FirebaseAnalytic::LogEvent(const std::string& eventName) { Client::Get().LogEvent(eventName); }

void FirebaseAnalytic::LogEvent(const std::string& eventName, const Parameters& parameters) {
  if (parameters.empty()) return LogEvent(eventName);
  Client::Parameters typed;
  for (const auto& [name, value] : parameters) typed.emplace_back(name, Widen(value));
  Client::Get().LogEvent(eventName, typed);
}

}  // namespace QTracking
