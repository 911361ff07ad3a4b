/*
 * Starts the shared attribution client with the app's key and identifier, then passes events to it
 * with every parameter value turned into text.
 */
#include "services/analytics/backends/AppsFlyerAnalytic.h"

#include "platform/device/Application.h"
#include "platform/sdk/analytics/AttributionClient.h"
#include "platform/settings/Config.h"

namespace QTracking {

using Client = engine::AttributionClient;

void AppsFlyerAnalytic::Init() {
  const std::string developerKey = engine::Config::GetString("analytics.attribution_key");
  Client& client = Client::Get();
  // The key and the app's identifier are filled in before Start, so that the client has both when
  // it begins.
  client.developerKey = developerKey;
  client.appId = engine::Application::identifier();
  client.Start(developerKey);
}

void AppsFlyerAnalytic::LogEvent(const std::string& eventName) { Client::Get().TrackEvent(eventName, {}); }

void AppsFlyerAnalytic::LogEvent(const std::string& eventName, const Parameters& parameters) {
  Client::Get().TrackEvent(eventName, ToTextMap(parameters));
}

}  // namespace QTracking
