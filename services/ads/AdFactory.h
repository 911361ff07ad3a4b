#pragma once
#include <memory>

#include "services/ads/adapters/IAdBanner.h"
#include "services/ads/adapters/IAdInterstitial.h"
#include "services/ads/adapters/IIAdRewarded.h"

namespace Framework::Service::Ads {

using namespace Interface::Ads;

// Builds adapters and keeps the last one of each format. Only Admob has adapters: a build for another type
// returns the previous adapter, or null.
class AdFactory {
 public:
  // A build copies these into the new adapter, so they must be given first.
  static void configureBannerEvents(AdHandler onAdLoaded, AdHandler onAdFailedToLoad, AdHandler onAdLeaveApp);
  static void configureInterstitalEvents(AdHandler onAdLoaded, AdHandler onAdFailedToLoad, AdHandler onAdClosed,
                                         AdHandler onAdLeaveApp, AdHandler onAdShowing);
  static void configureRewardedAdEvents(AdHandler onAdLoaded, AdHandler onAdFailedToLoad, AdHandler onAdClosed,
                                        AdHandler onAdRewarded, AdHandler onAdLeaveApp, AdHandler onAdShowing);

  // The last banner serves again while unit, size and position stay the same.
  static std::shared_ptr<IAdBanner> BuildBanner(IAdType adType, const std::string& adId, IAdSize adSize,
                                                IAdPosition adPosition, bool destroyIfNewAdType);
  // The last adapter serves again only while it holds an unshown advert of the same unit.
  static std::shared_ptr<IAdInterstitial> BuildInterstitial(IAdType adType, const std::string& adId,
                                                            bool destroyIfNewAdType);
  static std::shared_ptr<IIAdRewarded> BuildRewardedAd(IAdType adType, const std::string& adId,
                                                       bool destroyIfNewAdType);

  static std::string LatestBannerAdId();
  static std::string LatestInterstititalAdId();
  static std::string LatestRewardedAdId();
};

}  // namespace Framework::Service::Ads
