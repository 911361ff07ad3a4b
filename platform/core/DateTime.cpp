/*
 * Turns calendar parts into a count of ticks since the start of year 1, and back. Bad parts make
 * the constructor throw, while FromTicks clamps; the header's operators that yield a date go
 * through FromTicks.
 */
#include "platform/core/DateTime.h"

#include <algorithm>

#include "platform/core/Errors.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// An exclusive end: the last valid tick is one less, in the final second of 9999-12-31.
constexpr DateTime::Duration Range = chrono::sys_days(chrono::year(10000) / 1 / 1) - FirstDay;

bool Within(int value, int low, int high) { return value >= low && value <= high; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Kind kind) : kind_(kind) {
  // The order matters: DaysInMonth is asked once year and month have passed. 1900-02-29 fails
  // here, as that February has 28 days.
  if (!Within(year, 1, 9999) || !Within(month, 1, 12) || !Within(day, 1, DaysInMonth(year, month)) ||
      !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
    throw OutOfRangeError("not a valid date and time");
  }
  sinceStart_ = chrono::sys_days(chrono::year(year) / month / day) - FirstDay + chrono::hours(hour) +
                chrono::minutes(minute) + chrono::seconds(second);
}

DateTime DateTime::FromTicks(std::int64_t ticks, Kind kind) {
  DateTime result;
  result.sinceStart_ = Duration(std::clamp<std::int64_t>(ticks, 0, Range.count() - 1));
  result.kind_ = kind;
  return result;
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

chrono::year_month_day DateTime::Calendar() const { return FirstDay + chrono::floor<chrono::days>(sinceStart_); }

}  // namespace engine
