/*
 * Parses JSON text into ordered values and turns single values into plain text. ParseJson measures
 * the nesting of the raw text before the library sees it, then turns the library's parse and range
 * errors into FormatError.
 */
#include "framework/utils/JsonValue.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/core/Errors.h"

namespace {

// The library copies and prints values recursively, so a damaged file could otherwise overflow the stack.
constexpr int MaxDepth = 64;

void RequireShallow(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      // Skips the escaped character too, so that an escaped quote does not end the string and
      // brackets after it stay uncounted.
      if (c == '\\') ++i;
    } else if (c == ']' || c == '}') {
      --depth;
    } else if ((c == '[' || c == '{') && ++depth > MaxDepth) {
      throw engine::FormatError("the JSON text is nested too deeply");
    }
  }
}

}  // namespace

JsonValue ParseJson(std::string_view text) {
  RequireShallow(text);
  try {
    return JsonValue::parse(text);
  } catch (const JsonValue::parse_error& error) {
    throw engine::FormatError("not valid JSON at byte " + std::to_string(error.byte));
  } catch (const JsonValue::out_of_range&) {
    throw engine::FormatError("a number in the JSON text is too large");
  }
}

std::string JsonTextForm(const JsonValue& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_null()) return {};
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (!value.is_number_float()) return value.dump();
  char digits[400];  // the longest double in fixed notation
  // Without a precision, to_chars writes the fewest digits that read back as the same double: 12.0
  // gives 12 and 0.1 gives 0.1. It adds no terminator, so its end pointer bounds the string.
  return {digits, std::to_chars(digits, std::end(digits), value.get<double>(), std::chars_format::fixed).ptr};
}
