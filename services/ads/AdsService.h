/*
 * Holds the current banner, interstitial and rewarded video, and passes on what happens to them.
 * Callers come in through the IAdsService overrides, while the private handlers are bound to
 * AdFactory and raise the matching event. The events live in one shared Events object rather than
 * in the service, so the static accessors and the Add and Remove methods reach the same
 * subscriptions. For a load, a generator chooses the network, and adNetworks, which is derived
 * from configurationData, supplies the unit id.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Shared.h"
#include "services/BaseService.h"
#include "services/ads/AdFactory.h"
#include "services/ads/IAdsService.h"
#include "services/ads/PrioritisedRandomGenerator.h"
#include "services/ads/model/AdNetworkData.h"

namespace Framework::Service::Ads {

// An engine::Object only so that the handlers it leaves with the factory end when it does.
// A load before Initialize throws InvalidStateError.
class AdsService : public BaseService, public IAdsService, public engine::Object {
 public:
  using AdEvent = engine::Event<const std::string&>;
  using AdConfigurationData = Model::Ads::AdConfigurationData;

  // Static, so that a listener can subscribe without holding a service. This is the same event
  // that AddRewardedAdReceivedRewardEvent adds to.
  static AdEvent& OnRewardedAdReceivedRewardEvent() { return events().OnRewardedAdReceivedRewardEvent; }
  static AdEvent& OnRewardedAdClosedEvent() { return events().OnRewardedAdClosedEvent; }

  // Loads no advert itself; the first one comes from a later load, CheckAndPreLoadAds or
  // SetAutoLoadAndShowBanner.
  engine::Task Initialize() override;

  // Rebuilds the networks from the new ids. Without forceSave the change lasts only as long as
  // this object, and GetConfiguration goes on returning the stored or built-in values.
  void UpdateConfiguration(const AdConfigurationData& configData, bool forceSave) override;
  AdConfigurationData GetConfiguration() override;
  void OnUpdateData(const AdConfigurationData& data) override;

  void SetAutoLoadAndShowBanner(bool autoLoad) override;
  void LoadBanner() override { LoadBanner(IAdPosition::Top); }
  // Custom lets the banner work out its own size; for Admob that is the full width of the screen.
  void LoadBanner(IAdPosition adPosition) override { LoadBanner(IAdSize::Custom, adPosition); }
  void ShowBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override;
  // False while a load is still running as well as when there is no advert at all.
  bool IsInterstitialLoaded() override { return interstitialAd && interstitialAd->IsLoaded(); }
  void ShowInterstitial() override;
  void LoadRewardedAd() override;
  bool IsRewardedAdLoaded() override { return rewardedAd && rewardedAd->IsLoaded(); }
  // A rewarded video is not fetched again when it closes, unlike an interstitial. The next one has
  // to come from this method, LoadRewardedAd or CheckAndPreLoadAds.
  void ShowRewardedAd() override;
  void CheckAndPreLoadAds() override;

  // The handlers receive one string: a message for the load-failed events, the adapter for the
  // others. Subscriptions go to the shared events, not to the advert on hand, so they carry over
  // when a load replaces it.
  void AddBannerLoadedEvent(AdHandler h) override { events().OnBannerLoadedEvent.Add(h); }
  void AddBannerLoadFailedEvent(AdHandler h) override { events().OnBannerFailedEvent.Add(h); }
  void AddBannerLeaveAppEvent(AdHandler h) override { events().OnBannerLeaveAppEvent.Add(h); }
  void AddInterstitialLoadedEvent(AdHandler h) override { events().OnInterstitialLoadedEvent.Add(h); }
  void AddInterstitialLoadFailedEvent(AdHandler h) override { events().OnInterstitialFailedEvent.Add(h); }
  void AddInterstitialCloseEvent(AdHandler h) override { events().OnInterstitialClosedEvent.Add(h); }
  void AddInterstitialShowingEvent(AdHandler h) override { events().OnInterstitialShowingEvent.Add(h); }
  void AddInterstitialLeaveAppEvent(AdHandler h) override { events().OnInterstitialLeaveAppEvent.Add(h); }
  void AddRewardedAdLoadedEvent(AdHandler h) override { events().OnRewardedAdLoadedEvent.Add(h); }
  void AddRewardedAdLoadFailedEvent(AdHandler h) override { events().OnRewardedAdFailedEvent.Add(h); }
  void AddRewardedAdReceivedRewardEvent(AdHandler h) override { events().OnRewardedAdReceivedRewardEvent.Add(h); }
  void AddRewardedAdClosedEvent(AdHandler h) override { events().OnRewardedAdClosedEvent.Add(h); }
  void AddRewardedAdShowingEvent(AdHandler h) override { events().OnRewardedAdShowingEvent.Add(h); }
  void AddRewardLeaveAppEvent(AdHandler h) override { events().OnRewardedAdLeaveAppEvent.Add(h); }

  // Each of these has to name the same event as its Add counterpart above, or the handler would
  // stay subscribed.
  void RemoveBannerLoadedEvent(const AdHandler& h) override { events().OnBannerLoadedEvent.Remove(h); }
  void RemoveBannerLoadFailedEvent(const AdHandler& h) override { events().OnBannerFailedEvent.Remove(h); }
  void RemoveBannerLeaveAppEvent(const AdHandler& h) override { events().OnBannerLeaveAppEvent.Remove(h); }
  void RemoveInterstitialLoadedEvent(const AdHandler& h) override { events().OnInterstitialLoadedEvent.Remove(h); }
  void RemoveInterstitialLoadFailedEvent(const AdHandler& h) override { events().OnInterstitialFailedEvent.Remove(h); }
  void RemoveInterstitialCloseEvent(const AdHandler& h) override { events().OnInterstitialClosedEvent.Remove(h); }
  void RemoveInterstitialShowingEvent(const AdHandler& h) override { events().OnInterstitialShowingEvent.Remove(h); }
  void RemoveInterstitialLeaveAppEvent(const AdHandler& h) override { events().OnInterstitialLeaveAppEvent.Remove(h); }
  void RemoveRewardedAdLoadedEvent(const AdHandler& h) override { events().OnRewardedAdLoadedEvent.Remove(h); }
  void RemoveRewardedAdLoadFailedEvent(const AdHandler& h) override { events().OnRewardedAdFailedEvent.Remove(h); }
  void RemoveRewardedAdReceivedRewardEvent(const AdHandler& h) override {
    events().OnRewardedAdReceivedRewardEvent.Remove(h);
  }
  void RemoveRewardedAdClosedEvent(const AdHandler& h) override { events().OnRewardedAdClosedEvent.Remove(h); }
  void RemoveRewardedAdShowingEvent(const AdHandler& h) override { events().OnRewardedAdShowingEvent.Remove(h); }
  void RemoveRewardLeaveAppEvent(const AdHandler& h) override { events().OnRewardedAdLeaveAppEvent.Remove(h); }

 private:
  using AdNetworkData = Model::Ads::AdNetworkData;
  using TypeGenerator = PrioritisedRandomGenerator<IAdType>;

  struct Events {
    AdEvent OnBannerLoadedEvent, OnBannerFailedEvent, OnBannerLeaveAppEvent;
    AdEvent OnInterstitialLoadedEvent, OnInterstitialFailedEvent, OnInterstitialClosedEvent, OnInterstitialShowingEvent,
        OnInterstitialLeaveAppEvent;
    AdEvent OnRewardedAdLoadedEvent, OnRewardedAdFailedEvent, OnRewardedAdReceivedRewardEvent, OnRewardedAdClosedEvent,
        OnRewardedAdShowingEvent, OnRewardedAdLeaveAppEvent;
  };
  // The one way to the events, for static and member code alike, so that raising and subscribing
  // can't end up on different objects.
  static Events& events() { return engine::Shared<Events>(); }

  const AdConfigurationData& ConfigData() const { return configurationData; }
  // Has to run before refreshProportion(), which copies the weight into the generators.
  void initProportion();
  void refreshProportion();
  void refreshProportion(const std::vector<AdNetworkData>& networks);
  // The build calls pass no handlers, so the factory has to be given them before the first load.
  void configureFactory();

  std::vector<AdNetworkData> getDefaultNetworks() const;
  const AdNetworkData* getAdNetwork(IAdType type) const;
  // Empty when the network is unknown or has no unit to pick.
  std::string pickUnit(IAdType type, Model::Ads::AdUnitData::List AdNetworkData::*units) const;
  // The three getters differ only in the member pointer, which tells pickUnit which list of the
  // network to read.
  std::string getBannerId(IAdType type) const { return pickUnit(type, &AdNetworkData::ad_banners); }
  std::string getInterstitialId(IAdType type) const { return pickUnit(type, &AdNetworkData::ad_interstitials); }
  std::string getRewardedId(IAdType type) const { return pickUnit(type, &AdNetworkData::ad_video_list); }
  static IAdRequest createAdRequest();

  // The public overloads end up here, where the network is drawn and the old banner hidden.
  void LoadBanner(IAdSize size, IAdPosition position);
  void ReloadBanner();
  void ReloadBannerCorountine(float delayTime);

  // Raises the event first, then shows or hides the banner according to autoLoadAndShowBanner.
  void onBannerLoaded(const std::string& adapter);
  void onBannerFailedToLoad(const std::string& message);
  void onBannerAdLeaveApp(const std::string& adapter) { events().OnBannerLeaveAppEvent.Raise(adapter); }
  void onInterstitialLoaded(const std::string& adapter) { events().OnInterstitialLoadedEvent.Raise(adapter); }
  void onInterstitialFailedToLoad(const std::string& message) { events().OnInterstitialFailedEvent.Raise(message); }
  // Besides raising the event, loads the next interstitial unless one is already loaded.
  void onInterstitialClosed(const std::string& adapter);
  void onInterstitialShowing(const std::string& adapter) { events().OnInterstitialShowingEvent.Raise(adapter); }
  void onInterstitialAdLeaveApp(const std::string& adapter) { events().OnInterstitialLeaveAppEvent.Raise(adapter); }
  void onRewardedAdLoaded(const std::string& adapter) { events().OnRewardedAdLoadedEvent.Raise(adapter); }
  void onRewardedAdFailedToLoad(const std::string& message) { events().OnRewardedAdFailedEvent.Raise(message); }
  void onRewardedAdReceivedReward(const std::string& adapter) {
    events().OnRewardedAdReceivedRewardEvent.Raise(adapter);
  }
  void onRewardedAdClosed(const std::string& adapter) { events().OnRewardedAdClosedEvent.Raise(adapter); }
  void onRewardedAdShowing(const std::string& adapter) { events().OnRewardedAdShowingEvent.Raise(adapter); }
  void onRewardAdLeaveApp(const std::string& adapter) { events().OnRewardedAdLeaveAppEvent.Raise(adapter); }

  // Empty until Initialize fills them, which is how a load that comes too early is recognised.
  std::optional<TypeGenerator> priorityBannerList, priorityInterstitialList, priorityRewardedAdList;
  // Derived from configurationData. UpdateConfiguration sets both together; changing one alone
  // would leave loads using outdated unit ids.
  std::vector<AdNetworkData> adNetworks;
  // Left at 0, it would give the generators an empty list, and each draw would throw
  // InvalidStateError.
  int admobProportion = 0;
  // Null before the first load, and again if the factory can't build the drawn network's advert,
  // so each use checks it first. The same holds for the two below.
  std::shared_ptr<IAdBanner> bannerAd;
  std::shared_ptr<IAdInterstitial> interstitialAd;
  std::shared_ptr<IIAdRewarded> rewardedAd;
  AdConfigurationData configurationData;
  bool isInited = false;
  // Off at first, so a banner requested with LoadBanner is hidden when it arrives and needs a
  // ShowBanner call after that.
  bool autoLoadAndShowBanner = false;
  int LoadBannerFailedCounter = 0;
  bool IsReloadingBanner = false;
};

}  // namespace Framework::Service::Ads
