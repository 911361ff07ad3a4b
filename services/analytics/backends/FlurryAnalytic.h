#pragma once
#include "services/analytics/IAnalytic.h"

namespace QTracking {

// Sends every value as text.
class FlurryAnalytic : public IAnalytic {
 public:
  void Init() override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const Parameters& parameters) override;
};

}  // namespace QTracking
