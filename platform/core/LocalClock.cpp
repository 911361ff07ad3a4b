/*
 * Answers with local time, UTC and zone offset from the system clock, or, after Set, from an
 * injected start time plus the engine's real time elapsed since. That injected clock is kept in
 * Shared, so it ends with the engine.
 */
#include "platform/core/LocalClock.h"

#include <ctime>
#include <optional>

#include "platform/core/Shared.h"
#include "platform/core/Time.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

struct InjectedClock {
  DateTime local;
  chrono::minutes offset;
  Ticks setAt;
};

std::optional<InjectedClock>& Injected() { return Shared<std::optional<InjectedClock>>(); }

chrono::minutes SystemOffsetAt(const DateTime& utc) {
  // Floored, so a moment before 1970 with a fraction rounds to the earlier second.
  const std::time_t moment = chrono::floor<chrono::seconds>(utc - DateTime::UnixEpoch()).count();
  std::tm parts{};
  // tm_gmtoff is in seconds; a failed conversion counts as UTC.
  return localtime_r(&moment, &parts) ? chrono::minutes(parts.tm_gmtoff / 60) : chrono::minutes(0);
}

}  // namespace

DateTime LocalClock::Now() {
  if (const auto& clock = Injected()) {
    return clock->local + chrono::floor<DateTime::Duration>(Time::Now(Clock::Real) - clock->setAt);
  }
  const DateTime utc = UtcNow();
  return (utc + SystemOffsetAt(utc)).WithKind(DateTime::Kind::Local);
}

DateTime LocalClock::UtcNow() {
  if (const auto& clock = Injected()) return (Now() - clock->offset).WithKind(DateTime::Kind::Utc);
  return DateTime::UnixEpoch() + chrono::floor<DateTime::Duration>(chrono::system_clock::now().time_since_epoch());
}

chrono::minutes LocalClock::UtcOffset(const DateTime& local) {
  // If a zone goes from +60 to +120 at 01:00 UTC, local 01:30 first yields 120, then 23:30 UTC
  // yields the right 60.
  if (const auto& clock = Injected()) return clock->offset;
  // The first answer can be from the wrong side of a daylight-saving change; the second settles it.
  return SystemOffsetAt(local - SystemOffsetAt(local));
}

void LocalClock::Set(const DateTime& now, chrono::minutes utcOffset) {
  Injected() = InjectedClock{now.WithKind(DateTime::Kind::Local), utcOffset, Time::Now(Clock::Real)};
}

}  // namespace engine
