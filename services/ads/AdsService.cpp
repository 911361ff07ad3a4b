/*
 * Draws an advert network by weight, has AdFactory build the advert and loads it, keeping one
 * banner, one interstitial and one rewarded video at a time. Initialize has to come first: it
 * fills the generators that the loads draw from, hands the factory this object's handlers and sets
 * the configuration that supplies the unit ids. A load then draws a network, picks one of its
 * units and sends a fresh request. The outcome comes back through the bound handlers, which raise
 * the shared events; a loaded banner is then shown or hidden, and a closed interstitial is
 * replaced.
 */
#include "services/ads/AdsService.h"

#include <algorithm>
#include <array>

#include "framework/startup/FrameworkC.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/sdk/ads/AdRequest.h"
#include "platform/sdk/ads/MobileAds.h"
#include "platform/settings/Config.h"
#include "platform/settings/SettingsStore.h"

namespace Framework::Service::Ads {
namespace {

using engine::Log;
using Model::Ads::AdUnitData;

constexpr int FullWeight = 100;
constexpr float ReloadStepSeconds = 1.5f, MaxReloadSeconds = 30;

// Indexed by the enum's numeric value, so the names have to follow the order of IAdType. A value
// past the last name throws std::out_of_range.
std::string NameOf(IAdType type) {
  constexpr std::array names{"Invalid", "Admob", "Facebook", "Vungle", "AdColony", "Applovin", "EngineAds"};
  return names.at(static_cast<std::size_t>(type));
}

IAdType DrawType(std::optional<PrioritisedRandomGenerator<IAdType>>& generator) {
  if (!generator) throw engine::InvalidStateError("The advert service is not initialised");
  return generator->GetRandom();
}

}  // namespace

engine::Task AdsService::Initialize() {
  if (isInited) co_return;
  engine::ads::MobileAds::Initialize(engine::Config::GetString("ads.app_id"));
  initProportion();
  refreshProportion();
  configureFactory();
  // Not saved, because GetConfiguration prefers a stored copy: saving here would keep today's
  // built-in configuration in force even after the asset changes.
  UpdateConfiguration(GetConfiguration(), false);
  // Set before the wait below, so that a second call made during that wait returns at once instead
  // of binding and configuring again.
  isInited = true;
  co_await engine::EndOfFrame();
}

void AdsService::configureFactory() {
  // Makes this object the receiver of each handler. All handlers share one type, so two swapped
  // arguments below would still compile and raise the wrong event.
  const auto bound = [this](auto method) { return AdHandler(this, method); };
  AdFactory::configureBannerEvents(bound(&AdsService::onBannerLoaded), bound(&AdsService::onBannerFailedToLoad),
                                   bound(&AdsService::onBannerAdLeaveApp));
  AdFactory::configureInterstitalEvents(
      bound(&AdsService::onInterstitialLoaded), bound(&AdsService::onInterstitialFailedToLoad),
      bound(&AdsService::onInterstitialClosed), bound(&AdsService::onInterstitialAdLeaveApp),
      bound(&AdsService::onInterstitialShowing));
  AdFactory::configureRewardedAdEvents(
      bound(&AdsService::onRewardedAdLoaded), bound(&AdsService::onRewardedAdFailedToLoad),
      bound(&AdsService::onRewardedAdClosed), bound(&AdsService::onRewardedAdReceivedReward),
      bound(&AdsService::onRewardAdLeaveApp), bound(&AdsService::onRewardedAdShowing));
}

void AdsService::initProportion() { admobProportion = FullWeight; }

// Admob is the only key, so every draw yields it as long as its weight is above 0.
void AdsService::refreshProportion() {
  const TypeGenerator::Weights weights{{IAdType::Admob, admobProportion}};
  priorityInterstitialList.emplace(weights);
  priorityBannerList.emplace(weights);
  priorityRewardedAdList.emplace(weights);
}

void AdsService::refreshProportion(const std::vector<AdNetworkData>& networks) {
  const auto refresh = [&networks](std::optional<TypeGenerator>& generator, int AdNetworkData::*ratio) {
    TypeGenerator::Weights weights;
    for (const AdNetworkData& network : networks) {
      const IAdType type = network.GetAdType();
      if (type != IAdType::Invalid && network.*ratio > 0) weights.emplace_back(type, network.*ratio);
    }
    if (!weights.empty()) generator.emplace(weights);
  };
  refresh(priorityBannerList, &AdNetworkData::ad_banner_ratio);
  refresh(priorityInterstitialList, &AdNetworkData::ad_interstitial_ratio);
  refresh(priorityRewardedAdList, &AdNetworkData::ad_video_ratio);
}

// A stored text that fails to parse is logged and then treated as if none were stored. The object
// being parsed is local to the try block, so half-read fields can't leak into the built-in result.
// With neither source, the caller gets a default-constructed configuration.
AdsService::AdConfigurationData AdsService::GetConfiguration() {
  if (const std::string stored = engine::Settings().GetString(C::AdConfigurationKey); !stored.empty()) {
    try {
      AdConfigurationData config;
      config.LoadFromJson(stored);
      return config;
    } catch (const std::exception&) {
      Log::Error("[Ad] Cannot parse latest configuration data");
    }
  }
  AdConfigurationData builtIn;
  if (const auto asset = engine::TextAsset::Load(C::androidAdConfigurationPath)) {
    builtIn.LoadFromJson(asset->text);
  } else {
    Log::Warning("[Ad] The built-in advert configuration is missing");
  }
  return builtIn;
}

void AdsService::UpdateConfiguration(const AdConfigurationData& configData, bool forceSave) {
  configurationData = configData;
  // Reads configurationData, so the assignment above has to come first, or the networks would keep
  // the previous unit ids.
  adNetworks = getDefaultNetworks();
  if (forceSave) engine::Settings().SetString(C::AdConfigurationKey, configurationData.ToJsonString());
}

// Starts from the whole current configuration so that a partial update loses nothing. With only
// Admob_Banner_AUID filled in, that id is replaced, the other two keep their values and the result
// is saved. With all three empty, nothing changes and nothing is written. Adverts already built
// stay as they are; a new id counts from the next load.
void AdsService::OnUpdateData(const AdConfigurationData& data) {
  AdConfigurationData config = GetConfiguration();
  bool copied = false;
  for (const auto id : {&AdConfigurationData::Admob_Banner_AUID, &AdConfigurationData::Admob_Interstitial_AUID,
                        &AdConfigurationData::Admob_Rewarded_AUID}) {
    if ((data.*id).empty()) continue;
    config.*id = data.*id;
    copied = true;
  }
  if (copied) UpdateConfiguration(config, true);
}

std::vector<AdsService::AdNetworkData> AdsService::getDefaultNetworks() const {
  const auto only = [](const std::string& id) { return std::vector<AdUnitData>{{id, FullWeight}}; };
  AdNetworkData admob;
  admob.ad_host = "admob";
  admob.ad_banner_ratio = admob.ad_interstitial_ratio = admob.ad_video_ratio = FullWeight;
  admob.ad_banners = only(configurationData.Admob_Banner_AUID);
  admob.ad_interstitials = only(configurationData.Admob_Interstitial_AUID);
  admob.ad_video_list = only(configurationData.Admob_Rewarded_AUID);
  return {admob};
}

// The pointer leads into adNetworks, so it is good only until UpdateConfiguration replaces that
// list.
const AdsService::AdNetworkData* AdsService::getAdNetwork(IAdType type) const {
  const auto found = std::ranges::find(adNetworks, type, &AdNetworkData::GetAdType);
  return found == adNetworks.end() ? nullptr : &*found;
}

std::string AdsService::pickUnit(IAdType type, AdUnitData::List AdNetworkData::*units) const {
  const AdNetworkData* network = getAdNetwork(type);
  if (!network || !(network->*units)) return {};
  // Units without a positive weight are left out, and an empty result is handled before the draw,
  // because the generator throws when it has nothing to pick from. Weights of 3 and 1 make a list
  // of four entries, so the first unit comes up three times in four.
  PrioritisedRandomGenerator<std::string>::Weights weights;
  for (const AdUnitData& unit : *(network->*units)) {
    if (unit.ad_unit_ratio > 0) weights.emplace_back(unit.ad_unit_id, unit.ad_unit_ratio);
  }
  return weights.empty() ? std::string() : PrioritisedRandomGenerator<std::string>(weights).GetRandom();
}

IAdRequest AdsService::createAdRequest() {
  // A new builder for each request: a built request shares its lists with its builder, so a reused
  // one would add the devices again to requests already handed out.
  IAdRequest::Builder builder;
  builder.AddTestDevice(engine::ads::AdRequest::TestDeviceSimulator);
  for (const std::string& device : engine::Config::GetList("ads.test_devices")) builder.AddTestDevice(device);
  return builder.Build();
}

void AdsService::SetAutoLoadAndShowBanner(bool autoLoad) {
  // Loads before the flag is set: if the load throws because Initialize has not run, the flag
  // stays off and a later call tries again. Turning the flag off leaves the current banner alone
  // until the next load completes.
  if (autoLoad && !autoLoadAndShowBanner) LoadBanner();
  autoLoadAndShowBanner = autoLoad;
}

void AdsService::LoadBanner(IAdSize size, IAdPosition position) {
  // Takes the old banner off the screen before bannerAd stops pointing to it.
  HideBanner();
  const IAdType type = DrawType(priorityBannerList);
  bannerAd = AdFactory::BuildBanner(type, getBannerId(type), size, position, true);
  // bannerAd is null from here on, so ShowBanner and HideBanner do nothing until a later load
  // builds one.
  if (!bannerAd) return Log::Error("Cannot build banner! Seem that " + NameOf(type) + " doesn't support banner ads");
  bannerAd->Load(createAdRequest());
}

void AdsService::ShowBanner() {
  if (bannerAd) bannerAd->Show();
}

void AdsService::HideBanner() {
  if (bannerAd) bannerAd->Hide();
}

void AdsService::ReloadBanner() {
  if (IsReloadingBanner) return;
  ++LoadBannerFailedCounter;
  ReloadBannerCorountine(std::min(LoadBannerFailedCounter * ReloadStepSeconds, MaxReloadSeconds));
}

void AdsService::ReloadBannerCorountine(float delayTime) {
  IsReloadingBanner = true;
  engine::CallAfter(delayTime, {this, [this] { LoadBanner(); }}, engine::Clock::Real);
}

void AdsService::onBannerLoaded(const std::string& adapter) {
  events().OnBannerLoadedEvent.Raise(adapter);
  // Runs after the listeners, so a ShowBanner call made by one of them is undone here when the
  // flag is off.
  autoLoadAndShowBanner ? ShowBanner() : HideBanner();
  LoadBannerFailedCounter = 0;
  IsReloadingBanner = false;
}

void AdsService::onBannerFailedToLoad(const std::string& message) {
  events().OnBannerFailedEvent.Raise(message);
  IsReloadingBanner = false;
}

void AdsService::LoadInterstitial() {
  const IAdType type = DrawType(priorityInterstitialList);
  interstitialAd = AdFactory::BuildInterstitial(type, getInterstitialId(type), true);
  if (interstitialAd) interstitialAd->Load(createAdRequest());
}

// An advert that had to be loaded first is not shown when it arrives; the caller has to ask again.
void AdsService::ShowInterstitial() {
  if (IsInterstitialLoaded()) return interstitialAd->Show();
  Log::Info("can not show, now force load interstitial");
  LoadInterstitial();
}

void AdsService::onInterstitialClosed(const std::string& adapter) {
  events().OnInterstitialClosedEvent.Raise(adapter);
  // Fetches the next one right away so that it can be ready for the next ShowInterstitial.
  if (!IsInterstitialLoaded()) LoadInterstitial();
}

void AdsService::LoadRewardedAd() {
  const IAdType type = DrawType(priorityRewardedAdList);
  rewardedAd = AdFactory::BuildRewardedAd(type, getRewardedId(type), true);
  if (rewardedAd) rewardedAd->Load(createAdRequest());
}

void AdsService::ShowRewardedAd() {
  if (IsRewardedAdLoaded()) return rewardedAd->Show();
  Log::Info("can not show, now force load rewarded ad");
  LoadRewardedAd();
}

// An advert that is still loading counts as not loaded, so a call during a load asks the factory
// for another one.
void AdsService::CheckAndPreLoadAds() {
  if (!IsInterstitialLoaded()) LoadInterstitial();
  if (!IsRewardedAdLoaded()) LoadRewardedAd();
}

}  // namespace Framework::Service::Ads
