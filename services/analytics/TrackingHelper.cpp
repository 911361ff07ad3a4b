/*
 * Hands each event to the registered back-ends. They are added first, Init then starts them and
 * closes the list, and only after that may events be sent.
 */
#include "services/analytics/TrackingHelper.h"

#include <algorithm>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace QTracking {

void TrackingHelper::AddAnalytic(std::shared_ptr<IAnalytic> analytic) {
  if (_hasInit) throw engine::InvalidStateError("an analytics back-end cannot be added after Init");
  // Compares pointers: the same object is kept once, but two objects of one class both stay.
  if (std::ranges::find(_analytics, analytic) == _analytics.end()) _analytics.push_back(std::move(analytic));
}

void TrackingHelper::Init() {
  if (_hasInit) return;
  // Guarded one by one, so that a failing back-end does not stop the rest from starting. It stays
  // in the list and is still offered events.
  for (const auto& analytic : _analytics) engine::Guarded("Starting an analytics back-end", [&] { analytic->Init(); });
  _hasInit = true;
}

template <class... Arguments>
void TrackingHelper::send(const std::string& eventName, const Arguments&... arguments) {
  if (!_hasInit) throw engine::InvalidStateError("the analytics event " + eventName + " was sent before Init");
  for (const auto& analytic : _analytics) {
    engine::Guarded("Analytics back-end", [&] { analytic->LogEvent(eventName, arguments...); });
  }
}

void TrackingHelper::LogEvent(const std::string& eventName) { send(eventName); }

void TrackingHelper::LogEvent(const std::string& eventName, const Parameters& parameters) {
  send(eventName, parameters);
}

}  // namespace QTracking
