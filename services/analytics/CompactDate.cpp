/*
 * Converts dates to and from a fixed width of eight digits.
 */
#include "services/analytics/CompactDate.h"

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace Utils::CompactDate {
namespace {
constexpr std::size_t Length = 8;
}

std::string Format(const engine::DateTime& date) {
  // 7 March 2024 gives 20240000 + 300 + 7 = 20240307. A year below 1000 gives fewer digits and is
  // filled up with zeros in front.
  const std::string digits = std::to_string(date.year() * 10000 + date.month() * 100 + date.day());
  return std::string(Length - digits.size(), '0') + digits;
}

engine::DateTime Parse(const std::string& text) {
  // stoi alone would accept signs, blanks and trailing text. Eight plain digits are at most
  // 99999999, which fits an int.
  if (text.size() == Length && text.find_first_not_of("0123456789") == std::string::npos) {
    const int digits = std::stoi(text);
    try {
      return engine::DateTime(digits / 10000, digits / 100 % 100, digits % 100);
    } catch (const engine::OutOfRangeError&) {
      // Eight digits, but no day of the calendar.
    }
  }
  throw engine::FormatError("'" + engine::Shortened(text) + "' is not a date of the form yyyyMMdd");
}

}  // namespace Utils::CompactDate
