/*
 * Shifts the local clock by a day and a minute offset, both zero at first and held in one shared
 * record. GetNow reads them at each call, so a new offset shows at once.
 */
#include "framework/utils/TimeHelper.h"

#include "platform/core/LocalClock.h"
#include "platform/core/Shared.h"

namespace Utils {
namespace {

struct DebugOffsets {
  int _debugAdditionDays = 0;
  int _debugAdditionMinutes = 0;
};

DebugOffsets& Offsets() { return engine::Shared<DebugOffsets>(); }

}  // namespace

engine::DateTime TimeHelper::GetNow() {
  // The offsets add up: 1 day and -30 minutes give 23.5 hours ahead.
  return engine::LocalClock::Now() + std::chrono::days(AddittionDays()) + std::chrono::minutes(AddittionMinutes());
}

int TimeHelper::AddittionDays() { return Offsets()._debugAdditionDays; }
void TimeHelper::SetAddittionDays(int days) { Offsets()._debugAdditionDays = days; }
int TimeHelper::AddittionMinutes() { return Offsets()._debugAdditionMinutes; }
void TimeHelper::SetAddittionMinutes(int minutes) { Offsets()._debugAdditionMinutes = minutes; }

}  // namespace Utils
