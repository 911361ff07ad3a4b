#pragma once
#include <string>

#include "framework/utils/JsonValue.h"

namespace Data {

enum class RewardType { Free = 0, Silver = 1, Gold = 2, ExtraLife = 3, DoubleCoin = 4, Combo = 5 };

// One day of the calendar.
struct DailyRewardItem {
  DailyRewardItem() = default;
  explicit DailyRewardItem(const JsonValue& json);
  // The same reward under another id.
  DailyRewardItem(int id, const DailyRewardItem& item) : DailyRewardItem(item) { Id = id; }

  int Id = 0;
  int RewardValue = 0;
  RewardType Type{};
  std::string IconPath;
  std::string LockIconPath;  // shown until the day is claimed
};

}  // namespace Data
