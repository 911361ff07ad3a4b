/*
 * Declares the interstitial adapter, which holds at most one SDK object, and a unit id and
 * handlers that outlive it.
 */
#pragma once
#include <memory>

#include "platform/sdk/ads/InterstitialAd.h"
#include "services/ads/adapters/IAdInterstitial.h"

namespace Framework::Service::Ads {

using namespace Interface::Ads;

class AdmobInterstitalAd final : public IAdInterstitial {
 public:
  IAdType adType() const override { return IAdType::Admob; }
  void Create(const std::string& adUnitId, const std::string& secretKey, AdHandler onLoaded, AdHandler onFailedToLoad,
              AdHandler onClosed, AdHandler onAdLeavingApp, AdHandler onAdShowing) override;
  // An SDK interstitial serves one load, so this always replaces the one held.
  void Load(const IAdRequest& request) override;
  // An advert that has opened no longer counts as loaded, even if the SDK still says so. Without
  // an SDK object the answer is false as well.
  bool IsLoaded() const override { return interstitial && interstitial->IsLoaded() && !isShowed; }
  void Show() override;
  void Destroy() override;
  bool IsShowed() const override { return isShowed; }
  void SetIsShowed(bool value) override { isShowed = value; }

 private:
  void onOpening(const std::string& adapterClassName);

  std::unique_ptr<engine::ads::InterstitialAd> interstitial;
  // Kept from Create, since each Load makes its SDK object anew from it.
  std::string adId;
  bool isShowed = false;
  AdHandler onAdLoadedCB, onAdFailedCB, onAdClosedCB, onAdShowingCB, onAdLeavingApplicationCB;
};

}  // namespace Framework::Service::Ads
