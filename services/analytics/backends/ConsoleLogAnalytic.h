#pragma once
#include <optional>

#include "framework/utils/LogColor.h"
#include "services/analytics/IAnalytic.h"

namespace QTracking {

// Events in the game log, for a developer's run.
class ConsoleLogAnalytic : public IAnalytic {
 public:
  void Init() override;
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const Parameters& parameters) override;

 private:
  std::optional<QLog::LogColor> _log;
};

}  // namespace QTracking
