#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace QTracking {

using Value = std::variant<std::string, std::int32_t, float>;
// The named values of an event, in the order they were added.
using Parameters = std::vector<std::pair<std::string, Value>>;

// A float has up to seven significant digits and a decimal point, whatever the device's language.
std::string ToText(const Value& value);
std::vector<std::pair<std::string, std::string>> ToTextMap(const Parameters& parameters);

}  // namespace QTracking
