#pragma once
#include <string_view>

// Lenient conversions that do not depend on the device's language. A number may have white space around it, a sign
// before or after it or parentheses for a negative, thousands separators, an exponent and a currency sign.
class MathfExtensions {
 public:
  // 0 when the text is no number, has a fraction or is out of range.
  static int parseInt(std::string_view raw);
  // 0 when the text is no number or is out of range.
  static float parseFloat(std::string_view raw);
  // True for "yes", "true", "y" and "1", in any case.
  static bool parseBool(std::string_view raw);
};
