/*
 * Plays a rewarded video and turns the service's separate reward and close events into one
 * outcome. ShowVideoAds subscribes and starts the video, the handlers only set flags, and the next
 * Update after the close reports success or failure. With no video loaded, it requests one and
 * reports OnNoAds at once.
 */
#include "services/ads/AdsRewardHelper.h"

#include <utility>

#include "framework/startup/G.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"
#include "services/ads/IAdsService.h"

namespace Utils {
namespace {

engine::Handle<AdsRewardHelper>& instance() { return engine::Shared<engine::Handle<AdsRewardHelper>>(); }

}  // namespace

engine::Handle<AdsRewardHelper> AdsRewardHelper::Instance() { return instance(); }

void AdsRewardHelper::Awake() {
  // A later copy removes itself, so the first stays the shared instance.
  if (instance()) return engine::Destroy(&gameObject());
  instance() = this;
  engine::DontDestroyOnLoad(gameObject());
}

void AdsRewardHelper::ShowVideoAds() {
  auto& ads = *G::AdsService();
  if (!ads.IsRewardedAdLoaded()) {
    ads.LoadRewardedAd();
    return OnNoAds();
  }
  // Cleared so that a reward left from an earlier, unclosed video cannot count for this one.
  _isReceivedReward = false;
  stopListening();  // an earlier video may never have reported its close
  ads.AddRewardedAdReceivedRewardEvent({this, &AdsRewardHelper::onRewardAdReceivedRewards});
  ads.AddRewardedAdClosedEvent({this, &AdsRewardHelper::onRewardAdClosed});
  ads.ShowRewardedAd();
}

void AdsRewardHelper::onRewardAdReceivedRewards(const std::string&) { _isReceivedReward = true; }

void AdsRewardHelper::onRewardAdClosed(const std::string&) {
  G::AdsService()->LoadRewardedAd();
  stopListening();
  _isRewardAdClose = true;
}

void AdsRewardHelper::stopListening() {
  G::AdsService()->RemoveRewardedAdReceivedRewardEvent({this, &AdsRewardHelper::onRewardAdReceivedRewards});
  G::AdsService()->RemoveRewardedAdClosedEvent({this, &AdsRewardHelper::onRewardAdClosed});
}

void AdsRewardHelper::Update() {
  // Reading the flag also clears it, so one close gives one outcome.
  if (!std::exchange(_isRewardAdClose, false)) return;
  std::exchange(_isReceivedReward, false) ? OnWatchAdsSuccess() : OnWatchAdsFailed();
}

}  // namespace Utils
