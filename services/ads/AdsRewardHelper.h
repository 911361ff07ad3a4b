#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"

namespace Utils {

// The one way to show a rewarded video and learn whether it paid.
class AdsRewardHelper : public engine::Component {
 public:
  static constexpr const char* ObjectName = "AdsRewardHelper";

  // Null until the first relay wakes.
  static engine::Handle<AdsRewardHelper> Instance();

  // They stay until the next caller replaces them, which may be long after their screen is gone. Set them with
  // their receiver, {this, &Screen::method} or {this, lambda}: those of a destroyed receiver count as not set.
  engine::Delegate<> OnWatchAdsSuccess;
  engine::Delegate<> OnWatchAdsFailed;
  engine::Delegate<> OnNoAds;

  // Takes back all three, as a screen does once its video has answered.
  void ClearCallbacks() {
    OnWatchAdsSuccess = nullptr;
    OnWatchAdsFailed = nullptr;
    OnNoAds = nullptr;
  }

  // With no video ready, asks for one and calls OnNoAds at once. Otherwise the first update after the video has
  // closed calls one of the other two.
  void ShowVideoAds();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void onRewardAdReceivedRewards(const std::string& data);
  void onRewardAdClosed(const std::string& data);
  void stopListening();

  bool _isReceivedReward = false;
  bool _isRewardAdClose = false;
};

}  // namespace Utils
