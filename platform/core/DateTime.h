#pragma once
#include <chrono>
#include <compare>
#include <cstdint>

namespace engine {

// A calendar date and time of day, in 100-nanosecond ticks since 0001-01-01 00:00. The kind only says which
// clock it was read from: comparisons and differences use the ticks alone.
class DateTime {
 public:
  enum class Kind { Unspecified, Utc, Local };
  using Duration = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

  // 0001-01-01 00:00, the earliest value.
  constexpr DateTime() = default;
  // Throws OutOfRangeError when the parts name no moment of the years 1 to 9999.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Kind kind = Kind::Unspecified);
  // Clamped to the years 1 to 9999, as are the sums below.
  static DateTime FromTicks(std::int64_t ticks, Kind kind = Kind::Unspecified);
  static DateTime UnixEpoch() { return DateTime(1970, 1, 1, 0, 0, 0, Kind::Utc); }
  static int DaysInMonth(int year, int month);

  std::int64_t ticks() const { return sinceStart_.count(); }
  Kind kind() const { return kind_; }
  int year() const { return static_cast<int>(Calendar().year()); }
  int month() const { return static_cast<int>(static_cast<unsigned>(Calendar().month())); }
  int day() const { return static_cast<int>(static_cast<unsigned>(Calendar().day())); }
  int hour() const { return static_cast<int>(timeOfDay() / std::chrono::hours(1)); }
  int minute() const { return static_cast<int>(timeOfDay() / std::chrono::minutes(1) % 60); }
  int second() const { return static_cast<int>(timeOfDay() / std::chrono::seconds(1) % 60); }
  Duration timeOfDay() const { return sinceStart_ % std::chrono::days(1); }
  // Midnight of the same day.
  DateTime date() const { return *this - timeOfDay(); }
  DateTime WithKind(Kind kind) const { return FromTicks(ticks(), kind); }

  DateTime operator+(Duration d) const { return FromTicks((sinceStart_ + d).count(), kind_); }
  DateTime operator-(Duration d) const { return *this + -d; }
  Duration operator-(const DateTime& other) const { return sinceStart_ - other.sinceStart_; }
  bool operator==(const DateTime& other) const { return ticks() == other.ticks(); }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks() <=> other.ticks(); }

 private:
  std::chrono::year_month_day Calendar() const;

  Duration sinceStart_{};
  Kind kind_ = Kind::Unspecified;
};

}  // namespace engine
