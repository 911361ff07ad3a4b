#pragma once
#include "services/analytics/IAnalytic.h"

namespace QTracking {

// Passes the values on as they are. The start-up initialises its client.
class FacebookAnalytic : public IAnalytic {
 public:
  void Init() override {}
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const Parameters& parameters) override;
};

}  // namespace QTracking
