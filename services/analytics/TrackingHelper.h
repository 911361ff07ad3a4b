#pragma once
#include <memory>
#include <vector>

#include "services/analytics/IAnalytic.h"

namespace QTracking {

// Passes each event to every back-end, in the order they were added. One that fails is logged and skipped:
// neither the others nor the game must suffer for it.
class TrackingHelper {
 public:
  // Throws InvalidStateError after Init.
  void AddAnalytic(std::shared_ptr<IAnalytic> analytic);
  void Init();

  // These throw InvalidStateError before Init.
  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const Parameters& parameters);

 private:
  template <class... Arguments>
  void send(const std::string& eventName, const Arguments&... arguments);

  bool _hasInit = false;
  std::vector<std::shared_ptr<IAnalytic>> _analytics;
};

}  // namespace QTracking
