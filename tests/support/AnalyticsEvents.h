#pragma once
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/files/Files.h"
#include "platform/sdk/analytics/AppEventsClient.h"
#include "services/analytics/TrackingManager.h"

namespace test_support {

// What the start-up does before the first event.
inline void StartAnalytics() {
  engine::AppEventsClient::Get().Init();
  Utils::TrackingManager::Init();
}

// The events a client ("event_logging", "session_analytics", "app_events" or "attribution") has received, each
// as in `RATING(RATE:int32=5)`, or just `TUTO_START` when it came without a parameter list.
inline std::vector<std::string> AnalyticsEvents(const std::string& client = "app_events") {
  const auto file = engine::Engine::Get().options().dataFolder / "analytics" / (client + ".jsonl");
  std::istringstream log(engine::Files::TryRead(file).value_or(""));
  std::vector<std::string> events;
  for (std::string line; std::getline(log, line);) {
    const auto record = nlohmann::json::parse(line);
    events.push_back(record.at("event"));
    if (!record.contains("parameters")) continue;
    std::ostringstream list;
    for (const auto& parameter : record.at("parameters")) {
      const auto& value = parameter.at("value");
      list << (list.tellp() > 0 ? ", " : "") << parameter.at("name").get<std::string>() << ':'
           << parameter.at("type").get<std::string>() << '=';
      if (value.is_number_float()) {
        list << value.get<double>();
      } else {
        list << (value.is_string() ? value.get<std::string>() : value.dump());
      }
    }
    events.back() += "(" + list.str() + ")";
  }
  return events;
}

}  // namespace test_support
