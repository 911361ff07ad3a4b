/*
 * Opens a session with keys from the configuration, then sends events through the shared client
 * with their parameters as a text map.
 */
#include "services/analytics/backends/FlurryAnalytic.h"

#include "platform/sdk/analytics/SessionAnalyticsClient.h"
#include "platform/settings/Config.h"

namespace QTracking {

using Client = engine::SessionAnalyticsClient;

void FlurryAnalytic::Init() {
  // Set before StartSession, so that the session opens with debug logging already off.
  Client::Get().debugLogging = false;
  // Both platforms' keys are passed, whichever one is running.
  Client::Get().StartSession({.iosKey = engine::Config::GetString("analytics.session_key_ios"),
                              .androidKey = engine::Config::GetString("analytics.session_key_android"),
                              .reportsErrors = false});
}

void FlurryAnalytic::LogEvent(const std::string& eventName) { Client::Get().LogEvent(eventName); }

void FlurryAnalytic::LogEvent(const std::string& eventName, const Parameters& parameters) {
  Client::Get().LogEvent(eventName, ToTextMap(parameters));
}

}  // namespace QTracking
