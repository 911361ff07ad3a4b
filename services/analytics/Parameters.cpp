/*
 * Turns event values into text, keeping the names and the order of the parameters.
 */
#include "services/analytics/Parameters.h"

#include <charconv>

namespace QTracking {

std::string ToText(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
  // to_chars ignores the locale, and seven digits with sign and exponent fit easily: 0.1f gives
  // 0.1, 1234567.75f gives 1234568 and 1e8f gives 1e+08.
  char digits[32];
  return {digits, std::to_chars(digits, std::end(digits), std::get<float>(value), std::chars_format::general, 7).ptr};
}

std::vector<std::pair<std::string, std::string>> ToTextMap(const Parameters& parameters) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const auto& [name, value] : parameters) texts.emplace_back(name, ToText(value));
  return texts;
}

}  // namespace QTracking
