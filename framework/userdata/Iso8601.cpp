/*
 * Writes a DateTime as ISO 8601 text and reads it back. The Take helpers consume a shared view
 * from the front, so Parse is a run of calls in the order of the text, and whatever remains at the
 * end is an error. Every refusal is the same FormatError.
 */
#include "framework/userdata/Iso8601.h"

#include <cstdlib>

#include "platform/core/Errors.h"
#include "platform/core/LocalClock.h"

namespace QUserData::Iso8601 {
namespace {

using engine::DateTime;

constexpr std::int64_t TicksPerSecond = DateTime::Duration::period::den;

[[noreturn]] void Refuse() { throw engine::FormatError("not an ISO 8601 date and time"); }

std::string Padded(std::int64_t value, std::size_t width) {
  const std::string digits = std::to_string(value);
  // Pads but never cuts: 7 at width 2 gives "07", while a longer number keeps all its digits.
  return std::string(width - std::min(width, digits.size()), '0') + digits;
}

bool Take(std::string_view& text, char c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

bool AtDigit(std::string_view text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

// Needs exactly `digits` digits, then consumes `followedBy` unless it is the zero character.
int TakeNumber(std::string_view& text, int digits, char followedBy = '\0') {
  int value = 0;
  for (; digits > 0; --digits, text.remove_prefix(1)) {
    if (!AtDigit(text)) Refuse();
    value = value * 10 + (text[0] - '0');
  }
  if (followedBy && !Take(text, followedBy)) Refuse();
  return value;
}

DateTime::Duration TakeFraction(std::string_view& text) {
  if (!Take(text, '.')) return {};
  std::int64_t ticks = 0, place = TicksPerSecond;
  do {
    // For ".25" the 2 counts tenths of a second and the 5 hundredths. Once place has dropped to 0,
    // further digits are read but add nothing.
    place /= 10;
    ticks += place * TakeNumber(text, 1);
  } while (AtDigit(text));
  return DateTime::Duration(ticks);
}

DateTime::Kind TakeZone(std::string_view& text) {
  if (Take(text, 'Z')) return DateTime::Kind::Utc;
  if (!Take(text, '+') && !Take(text, '-')) return DateTime::Kind::Unspecified;
  TakeNumber(text, 2);
  // Accepts "+02", "+0200" and "+02:00". The numbers are checked for form and then dropped; only
  // the kind is kept.
  if (Take(text, ':') || !text.empty()) TakeNumber(text, 2);
  return DateTime::Kind::Local;
}

}  // namespace

std::string Format(const DateTime& value) {
  std::string text = Padded(value.year(), 4) + '-' + Padded(value.month(), 2) + '-' + Padded(value.day(), 2) + 'T' +
                     Padded(value.hour(), 2) + ':' + Padded(value.minute(), 2) + ':' + Padded(value.second(), 2);
  if (const std::int64_t fraction = value.ticks() % TicksPerSecond) {
    text += '.' + Padded(fraction, 7);
    // A fraction of 50000 ticks is padded to "0050000" and trimmed to ".005".
    text.erase(text.find_last_not_of('0') + 1);
  }
  if (value.kind() == DateTime::Kind::Utc) text += 'Z';
  if (value.kind() == DateTime::Kind::Local) {
    const auto minutes = engine::LocalClock::UtcOffset(value).count();
    // The sign is written apart from the hours, because -30 minutes has 0 hours and would lose it.
    text += (minutes < 0 ? '-' : '+') + Padded(std::abs(minutes) / 60, 2) + ':' + Padded(std::abs(minutes) % 60, 2);
  }
  return text;
}

DateTime Parse(std::string_view text) {
  // Separate declarations fix the reading order; as arguments of one call these could run in any
  // order.
  const int year = TakeNumber(text, 4, '-'), month = TakeNumber(text, 2, '-'), day = TakeNumber(text, 2, 'T');
  const int hour = TakeNumber(text, 2, ':'), minute = TakeNumber(text, 2, ':'), second = TakeNumber(text, 2);
  const DateTime::Duration fraction = TakeFraction(text);
  const DateTime::Kind kind = TakeZone(text);
  if (!text.empty()) Refuse();
  try {
    return DateTime(year, month, day, hour, minute, second, kind) + fraction;
  } catch (const engine::OutOfRangeError&) {
    Refuse();
  }
}

}  // namespace QUserData::Iso8601
