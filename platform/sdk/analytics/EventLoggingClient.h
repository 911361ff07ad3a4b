#pragma once
#include "platform/core/Shared.h"
#include "platform/sdk/analytics/AnalyticsLog.h"

namespace engine {

// Stands in for an analytics SDK with typed parameters.
class EventLoggingClient {
 public:
  using Value = std::variant<std::string, std::int64_t, double>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  static EventLoggingClient& Get() { return Shared<EventLoggingClient>(); }

  // A phone may have system services to update first; a local log depends on nothing.
  void CheckAndFixDependencies() {}
  void LogEvent(const std::string& name) { log_.Write(name); }
  void LogEvent(const std::string& name, const Parameters& parameters) { log_.Write(name, parameters); }

 private:
  AnalyticsLog log_{"event_logging"};
};

}  // namespace engine
