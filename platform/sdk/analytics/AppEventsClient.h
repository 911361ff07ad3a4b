#pragma once
#include "platform/core/Errors.h"
#include "platform/core/Shared.h"
#include "platform/sdk/analytics/AnalyticsLog.h"

namespace engine {

// Stands in for an app-events SDK, which takes the game's values as they are.
class AppEventsClient {
 public:
  using Value = std::variant<std::string, std::int32_t, float>;
  using Parameters = std::vector<std::pair<std::string, Value>>;

  static AppEventsClient& Get() { return Shared<AppEventsClient>(); }

  void Init() { initialised_ = true; }

  // These throw InvalidStateError before Init.
  void LogAppEvent(const std::string& name) { ReadyLog().Write(name); }
  void LogAppEvent(const std::string& name, const Parameters& parameters) { ReadyLog().Write(name, parameters); }

 private:
  AnalyticsLog& ReadyLog() {
    if (!initialised_) throw InvalidStateError("the app-events client has not been initialised");
    return log_;
  }

  bool initialised_ = false;
  AnalyticsLog log_{"app_events"};
};

}  // namespace engine
