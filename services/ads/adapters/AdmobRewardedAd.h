#pragma once
#include <memory>

#include "services/ads/adapters/IIAdRewarded.h"

namespace Framework::Service::Ads {

using namespace Interface::Ads;

// All of these drive the SDK's one rewarded video. Only the first one created listens to it, so that no event
// arrives twice; that one lives for the whole run and must therefore be owned by a shared_ptr.
class AdmobRewardedAd final : public IIAdRewarded, public std::enable_shared_from_this<AdmobRewardedAd> {
 public:
  IAdType adType() const override { return IAdType::Admob; }
  void Create(const std::string& adUnitId, const std::string& secretKey, AdHandler onLoaded, AdHandler onFailedToLoad,
              AdHandler onClosed, AdHandler onRewarded, AdHandler onAdLeavingApp, AdHandler onAdShowing) override;
  void Load(const IAdRequest& request) override;
  bool IsLoaded() const override;
  void Show() override;
  void Destroy() override {}
  bool IsShowed() const override { return isShowed; }
  void SetIsShowed(bool value) override { isShowed = value; }

 private:
  std::string adUID;
  bool isShowed = false;
  AdHandler onAdLoadedCB, onAdFailedCB, onAdClosedCB, onAdRewardedCB, onAdShowingCB, onAdLeavingApplicationCB;
};

}  // namespace Framework::Service::Ads
