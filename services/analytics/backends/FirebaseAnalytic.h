#pragma once
#include "services/analytics/IAnalytic.h"

namespace QTracking {

// Keeps numbers as numbers, widened to 64 bits.
class FirebaseAnalytic : public IAnalytic {
 public:
  void Init() override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const Parameters& parameters) override;
};

}  // namespace QTracking
