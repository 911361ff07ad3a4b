/*
 * Hands events straight to the shared client, which has to be initialised elsewhere beforehand,
 * because this class's Init does nothing.
 */
#include "services/analytics/backends/FacebookAnalytic.h"

#include "platform/sdk/analytics/AppEventsClient.h"

namespace QTracking {

using Client = engine::AppEventsClient;

void FacebookAnalytic::LogEvent(const std::string& eventName) { Client::Get().LogAppEvent(eventName); }

void FacebookAnalytic::LogEvent(const std::string& eventName, const Parameters& parameters) {
  Client::Get().LogAppEvent(eventName, parameters);
}

}  // namespace QTracking
