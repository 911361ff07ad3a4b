#pragma once
#include "platform/core/Errors.h"
#include "platform/core/Shared.h"
#include "platform/sdk/analytics/AnalyticsLog.h"

namespace engine {

// Stands in for an install-attribution SDK with text parameters. Any key will do, and it is never written out.
class AttributionClient {
 public:
  using Parameters = std::vector<std::pair<std::string, std::string>>;

  static AttributionClient& Get() { return Shared<AttributionClient>(); }

  std::string developerKey;
  std::string appId;

  void Start(std::string key) {
    developerKey = std::move(key);
    started_ = true;
  }

  // Throws InvalidStateError before Start.
  void TrackEvent(const std::string& name, const Parameters& parameters) {
    if (!started_) throw InvalidStateError("the attribution client has not been started");
    log_.Write(name, parameters);
  }

 private:
  bool started_ = false;
  AnalyticsLog log_{"attribution"};
};

}  // namespace engine
