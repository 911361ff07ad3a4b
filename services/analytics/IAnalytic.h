#pragma once
#include <string>

#include "services/analytics/Parameters.h"

namespace QTracking {

// One analytics back-end.
class IAnalytic {
 public:
  virtual ~IAnalytic() = default;
  // Once, before any event.
  virtual void Init() = 0;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const Parameters& parameters) = 0;
};

}  // namespace QTracking
