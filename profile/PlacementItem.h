#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace Profile {

// A placed item that earns a reward. Not part of the stored profile.
struct PlacementItem {
  std::string Id;
  std::string InstanceId;
  engine::DateTime LastTimeClaimReward;
  float RewardAmount = 0;
  bool IsItemHasInteraction = false;

  static void Fields(auto& self, auto&& field) {
    field("Id", self.Id);
    field("InstanceId", self.InstanceId);
    field("LastTimeClaimReward", self.LastTimeClaimReward);
    field("RewardAmount", self.RewardAmount);
    field("IsItemHasInteraction", self.IsItemHasInteraction);
  }
};

}  // namespace Profile
