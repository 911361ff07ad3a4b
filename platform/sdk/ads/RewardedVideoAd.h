#pragma once
#include "platform/core/Shared.h"
#include "platform/sdk/ads/Ad.h"

namespace engine::ads {

// One for the whole application, loaded again for every video.
class RewardedVideoAd : public Ad {
 public:
  static RewardedVideoAd& Instance() {
    struct Only : RewardedVideoAd {};
    return Shared<Only>();
  }

  void Load(const AdRequest& request, std::string unitId) { BeginLoad(request, std::move(unitId)); }
  bool IsLoaded() const { return holdsAdvert(); }
  void Show() { ShowFullScreen(); }

 private:
  RewardedVideoAd() : Ad(AdFormat::Rewarded, {}) {}
};

}  // namespace engine::ads
