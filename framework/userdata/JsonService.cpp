/*
 * Holds the conversions for single values, which the templates in the header reach by overload for
 * every field, element and nested record. Each read checks the JSON type through expect before it
 * assigns, so a refused value leaves its target as it was.
 */
#include "framework/userdata/JsonService.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "framework/userdata/Iso8601.h"

namespace QUserData {

JsonValue JsonService::write(float value) {
  // Through its shortest text, so that 4.34f is written as 4.34 and not as 4.340000152587891.
  char digits[32];
  const char* end = std::to_chars(digits, std::end(digits), value).ptr;
  double widened = 0;
  std::from_chars(digits, end, widened);
  return widened;
}

JsonValue JsonService::write(const engine::DateTime& value) { return Iso8601::Format(value); }

void JsonService::read(const JsonValue& json, int& value) {
  expect(json.is_number(), "an integer", json);
  const double number = json.get<double>();
  // A double holds every 32-bit integer exactly, so 5.0 is accepted as 5 while 5.5 and 3000000000
  // are refused. The range must be checked before the cast, which is undefined outside it.
  expect(number == std::trunc(number) && number >= INT_MIN && number <= INT_MAX, "a 32-bit integer", json);
  value = static_cast<int>(number);
}

void JsonService::read(const JsonValue& json, bool& value) {
  expect(json.is_boolean(), "true or false", json);
  value = json.get<bool>();
}

void JsonService::read(const JsonValue& json, std::string& value) {
  expect(json.is_string(), "a string", json);
  value = json.get<std::string>();
}

void JsonService::read(const JsonValue& json, float& value) {
  // A number such as 1e39 fits a double but turns infinite as a float, so it is refused.
  expect(json.is_number() && std::isfinite(json.get<float>()), "a 32-bit float", json);
  value = json.get<float>();
}

void JsonService::read(const JsonValue& json, engine::DateTime& value) {
  expect(json.is_string(), "a date and time", json);
  value = Iso8601::Parse(json.get_ref<const std::string&>());
}

void JsonService::expect(bool fits, const char* wanted, const JsonValue& found) {
  if (!fits) throw engine::FormatError(std::string("expected ") + wanted + " but found this " + found.type_name());
}

}  // namespace QUserData
