/*
 * Builds advert adapters and remembers, for each format, the last one together with the unit id it
 * was asked for, so a matching request can get the same adapter back. The configure methods store
 * handlers in a shared state, and a build passes the stored ones to the new adapter's Create.
 * Handlers configured later therefore reach only adapters built after that. Banners are matched on
 * their settings, while interstitials and rewarded videos must also still hold an unshown advert.
 */
#include "services/ads/AdFactory.h"

#include "platform/core/Shared.h"
#include "services/ads/adapters/AdmobBannerAd.h"
#include "services/ads/adapters/AdmobInterstitalAd.h"
#include "services/ads/adapters/AdmobRewardedAd.h"

namespace Framework::Service::Ads {
namespace {

// What the static methods remember between calls. The request's own values sit beside each adapter
// because the reuse checks compare a new request with them. Handlers stay empty until a configure
// method fills them.
struct FactoryState {
  std::shared_ptr<IIAdRewarded> lastRewardedAd;
  std::string lastRewardedAdId;
  std::shared_ptr<IAdInterstitial> lastInterstitialAd;
  std::string lastInterstitialAdId;
  std::shared_ptr<IAdBanner> lastBannerAd;
  std::string lastBannerAdId;
  IAdSize lastBannerAdSize{};
  IAdPosition lastBannerAdPosition{};

  AdHandler onBannerAdLoadedCB, onBannerAdFailedCB, onBannerAdLeaveAppCB;
  AdHandler onInterstitialAdLoadedCB, onInterstitialAdFailedCB, onInterstitialAdClosedCB, onInterstitialAdShowingCB,
      onInterstitialAdLeaveAppCB;
  AdHandler onRewardedAdLoadedCB, onRewardedAdFailedCB, onRewardedAdClosedCB, onRewardedAdRewardedCB,
      onRewardedAdShowingCB, onRewardedAdLeaveAppCB;
};

// The class has no data members; its methods meet in this one object.
FactoryState& State() { return engine::Shared<FactoryState>(); }

// A template because interstitial and rewarded adapters have separate interfaces. An adapter still
// loading fails the test just as a shown one does, so asking twice before the load ends builds a
// second adapter.
template <class Adapter>
bool HoldsUnshownAdvert(const Adapter& adapter, IAdType adType) {
  return adapter.adType() == adType && adapter.IsLoaded() && !adapter.IsShowed();
}

}  // namespace

// Replaces the whole set, so an empty handler passed here also clears the one stored before.
void AdFactory::configureBannerEvents(AdHandler onAdLoaded, AdHandler onAdFailedToLoad, AdHandler onAdLeaveApp) {
  FactoryState& s = State();
  s.onBannerAdLoadedCB = std::move(onAdLoaded);
  s.onBannerAdFailedCB = std::move(onAdFailedToLoad);
  s.onBannerAdLeaveAppCB = std::move(onAdLeaveApp);
}

// Leave-app comes before showing. The handlers all have one type, so two swapped arguments would
// compile without a word.
void AdFactory::configureInterstitalEvents(AdHandler onAdLoaded, AdHandler onAdFailedToLoad, AdHandler onAdClosed,
                                           AdHandler onAdLeaveApp, AdHandler onAdShowing) {
  FactoryState& s = State();
  s.onInterstitialAdLoadedCB = std::move(onAdLoaded);
  s.onInterstitialAdFailedCB = std::move(onAdFailedToLoad);
  s.onInterstitialAdClosedCB = std::move(onAdClosed);
  s.onInterstitialAdLeaveAppCB = std::move(onAdLeaveApp);
  s.onInterstitialAdShowingCB = std::move(onAdShowing);
}

// The reward handler sits fourth, between closed and leave-app, which shifts the later ones
// against the interstitial order.
void AdFactory::configureRewardedAdEvents(AdHandler onAdLoaded, AdHandler onAdFailedToLoad, AdHandler onAdClosed,
                                          AdHandler onAdRewarded, AdHandler onAdLeaveApp, AdHandler onAdShowing) {
  FactoryState& s = State();
  s.onRewardedAdLoadedCB = std::move(onAdLoaded);
  s.onRewardedAdFailedCB = std::move(onAdFailedToLoad);
  s.onRewardedAdClosedCB = std::move(onAdClosed);
  s.onRewardedAdRewardedCB = std::move(onAdRewarded);
  s.onRewardedAdLeaveAppCB = std::move(onAdLeaveApp);
  s.onRewardedAdShowingCB = std::move(onAdShowing);
}

std::shared_ptr<IAdBanner> AdFactory::BuildBanner(IAdType adType, const std::string& adId, IAdSize adSize,
                                                  IAdPosition adPosition, bool destroyIfNewAdType) {
  FactoryState& s = State();
  // Leaves before anything is touched, so the current banner stays on and its remembered settings
  // stay true.
  if (adType != IAdType::Admob) return s.lastBannerAd;
  if (s.lastBannerAd) {
    // One difference is enough for a new banner: the same unit and size moved from Top to Bottom
    // is built again.
    const bool unchanged = s.lastBannerAd->adType() == adType && s.lastBannerAdId == adId &&
                           s.lastBannerAdSize == adSize && s.lastBannerAdPosition == adPosition;
    if (unchanged) return s.lastBannerAd;
    // Despite the flag's name, it applies to a change of unit, size or position. Without it the
    // old banner is not destroyed here; the factory merely lets go of its reference.
    if (destroyIfNewAdType) s.lastBannerAd->Destroy();
  }
  s.lastBannerAd = std::make_shared<AdmobBannerAd>();
  s.lastBannerAd->Create(adId, adSize, adPosition, "", s.onBannerAdLoadedCB, s.onBannerAdFailedCB,
                         s.onBannerAdLeaveAppCB);
  // These have to change together with the adapter, or the next call would compare its request
  // with the settings of an older banner.
  s.lastBannerAdId = adId;
  s.lastBannerAdSize = adSize;
  s.lastBannerAdPosition = adPosition;
  return s.lastBannerAd;
}

std::shared_ptr<IAdInterstitial> AdFactory::BuildInterstitial(IAdType adType, const std::string& adId,
                                                              bool destroyIfNewAdType) {
  FactoryState& s = State();
  if (s.lastInterstitialAd) {
    // The id is compared here because the helper looks only at the adapter's type and state.
    if (s.lastInterstitialAdId == adId && HoldsUnshownAdvert(*s.lastInterstitialAd, adType)) {
      return s.lastInterstitialAd;
    }
    if (destroyIfNewAdType) s.lastInterstitialAd->Destroy();
  }
  if (adType == IAdType::Admob) {
    s.lastInterstitialAd = std::make_shared<AdmobInterstitalAd>();
    // Handlers go in the order closed, leave-app, showing, the same as in
    // configureInterstitalEvents.
    s.lastInterstitialAd->Create(adId, "", s.onInterstitialAdLoadedCB, s.onInterstitialAdFailedCB,
                                 s.onInterstitialAdClosedCB, s.onInterstitialAdLeaveAppCB, s.onInterstitialAdShowingCB);
  }
  s.lastInterstitialAdId = adId;
  return s.lastInterstitialAd;
}

std::shared_ptr<IIAdRewarded> AdFactory::BuildRewardedAd(IAdType adType, const std::string& adId,
                                                         bool destroyIfNewAdType) {
  FactoryState& s = State();
  if (s.lastRewardedAd) {
    // A video that has been shown is spent, so the same unit then needs a new adapter.
    if (s.lastRewardedAdId == adId && HoldsUnshownAdvert(*s.lastRewardedAd, adType)) return s.lastRewardedAd;
    if (destroyIfNewAdType) s.lastRewardedAd->Destroy();
  }
  if (adType == IAdType::Admob) {
    s.lastRewardedAd = std::make_shared<AdmobRewardedAd>();
    // The reward handler goes between closed and leave-app; a swap with a neighbour would pass the
    // compiler and call the wrong listener.
    s.lastRewardedAd->Create(adId, "", s.onRewardedAdLoadedCB, s.onRewardedAdFailedCB, s.onRewardedAdClosedCB,
                             s.onRewardedAdRewardedCB, s.onRewardedAdLeaveAppCB, s.onRewardedAdShowingCB);
  }
  s.lastRewardedAdId = adId;
  return s.lastRewardedAd;
}

// Returns a copy, empty until a build has stored an id; the same holds for the next two.
std::string AdFactory::LatestBannerAdId() { return State().lastBannerAdId; }
std::string AdFactory::LatestInterstititalAdId() { return State().lastInterstitialAdId; }
std::string AdFactory::LatestRewardedAdId() { return State().lastRewardedAdId; }

}  // namespace Framework::Service::Ads
