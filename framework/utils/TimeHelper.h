#pragma once
#include "platform/core/DateTime.h"

namespace Utils {

// The local clock with two offsets for trying out cooldowns without waiting for them.
class TimeHelper {
 public:
  static engine::DateTime GetNow();

  static int AddittionDays();
  static void SetAddittionDays(int days);
  static int AddittionMinutes();
  static void SetAddittionMinutes(int minutes);
};

}  // namespace Utils
