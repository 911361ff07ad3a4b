/*
 * Writes each event to a coloured log, with one further line for each parameter.
 */
#include "services/analytics/backends/ConsoleLogAnalytic.h"

namespace QTracking {

// Init creates the log; an event sent earlier makes value() throw std::bad_optional_access.
void ConsoleLogAnalytic::Init() { _log.emplace("Tracking").LogYellow("ConsoleLogAnalytic has init"); }

void ConsoleLogAnalytic::LogEvent(const std::string& eventName) { _log.value().LogGreen(eventName); }

void ConsoleLogAnalytic::LogEvent(const std::string& eventName, const Parameters& parameters) {
  _log.value().LogGreen(eventName + " with params: ");
  for (const auto& [name, value] : parameters) _log->Log(name + " : " + ToText(value));
}

}  // namespace QTracking
