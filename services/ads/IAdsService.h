#pragma once
#include "services/IService.h"
#include "services/ads/AdEnums.h"
#include "services/ads/AdHandler.h"
#include "services/ads/model/AdConfigurationData.h"

namespace Framework::Interface::Ads {

// One banner, interstitials and rewarded videos. Main thread only; the events are raised there too.
class IAdsService : public virtual IService {
 public:
  virtual void UpdateConfiguration(const Model::Ads::AdConfigurationData& configData, bool forceSave) = 0;
  // The stored configuration, or else the built-in one.
  virtual Model::Ads::AdConfigurationData GetConfiguration() = 0;

  // Whether a banner is shown or hidden when its load completes. Turning it on loads one at the top.
  virtual void SetAutoLoadAndShowBanner(bool autoLoad) = 0;
  virtual void LoadBanner() = 0;
  virtual void LoadBanner(IAdPosition adPosition) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // Showing a format that is not loaded starts its load instead.
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialLoaded() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void LoadRewardedAd() = 0;
  virtual bool IsRewardedAdLoaded() = 0;
  virtual void ShowRewardedAd() = 0;
  virtual void CheckAndPreLoadAds() = 0;

  virtual void AddBannerLoadedEvent(AdHandler handler) = 0;
  virtual void AddBannerLoadFailedEvent(AdHandler handler) = 0;
  virtual void AddBannerLeaveAppEvent(AdHandler handler) = 0;
  virtual void AddInterstitialLoadedEvent(AdHandler handler) = 0;
  virtual void AddInterstitialLoadFailedEvent(AdHandler handler) = 0;
  virtual void AddInterstitialCloseEvent(AdHandler handler) = 0;
  virtual void AddInterstitialShowingEvent(AdHandler handler) = 0;
  virtual void AddInterstitialLeaveAppEvent(AdHandler handler) = 0;
  virtual void AddRewardedAdLoadedEvent(AdHandler handler) = 0;
  virtual void AddRewardedAdLoadFailedEvent(AdHandler handler) = 0;
  virtual void AddRewardedAdReceivedRewardEvent(AdHandler handler) = 0;
  virtual void AddRewardedAdClosedEvent(AdHandler handler) = 0;
  virtual void AddRewardedAdShowingEvent(AdHandler handler) = 0;
  virtual void AddRewardLeaveAppEvent(AdHandler handler) = 0;

  virtual void RemoveBannerLoadedEvent(const AdHandler& handler) = 0;
  virtual void RemoveBannerLoadFailedEvent(const AdHandler& handler) = 0;
  virtual void RemoveBannerLeaveAppEvent(const AdHandler& handler) = 0;
  virtual void RemoveInterstitialLoadedEvent(const AdHandler& handler) = 0;
  virtual void RemoveInterstitialLoadFailedEvent(const AdHandler& handler) = 0;
  virtual void RemoveInterstitialCloseEvent(const AdHandler& handler) = 0;
  virtual void RemoveInterstitialShowingEvent(const AdHandler& handler) = 0;
  virtual void RemoveInterstitialLeaveAppEvent(const AdHandler& handler) = 0;
  virtual void RemoveRewardedAdLoadedEvent(const AdHandler& handler) = 0;
  virtual void RemoveRewardedAdLoadFailedEvent(const AdHandler& handler) = 0;
  virtual void RemoveRewardedAdReceivedRewardEvent(const AdHandler& handler) = 0;
  virtual void RemoveRewardedAdClosedEvent(const AdHandler& handler) = 0;
  virtual void RemoveRewardedAdShowingEvent(const AdHandler& handler) = 0;
  virtual void RemoveRewardLeaveAppEvent(const AdHandler& handler) = 0;

  // Merges the ids that are not empty into the stored configuration.
  virtual void OnUpdateData(const Model::Ads::AdConfigurationData& data) = 0;
};

}  // namespace Framework::Interface::Ads
