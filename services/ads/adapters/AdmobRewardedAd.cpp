/*
 * Puts the rewarded format on top of the SDK's single video object, whose handle the adapters
 * share through engine::Shared. The first Create subscribes to the SDK and fills the handle. Load,
 * IsLoaded and Show work through that handle; while it is empty they do nothing or answer false.
 */
#include "services/ads/adapters/AdmobRewardedAd.h"

#include "platform/core/Handle.h"
#include "platform/core/Shared.h"
#include "platform/sdk/ads/RewardedVideoAd.h"
#include "services/ads/adapters/AdmobRequest.h"

namespace Framework::Service::Ads {
namespace {

using engine::ads::RewardedVideoAd;

struct SharedVideo {
  engine::Handle<RewardedVideoAd> video;
};

engine::Handle<RewardedVideoAd>& rewardedAd() { return engine::Shared<SharedVideo>().video; }

}  // namespace

void AdmobRewardedAd::Create(const std::string& adUnitId, const std::string&, AdHandler onLoaded,
                             AdHandler onFailedToLoad, AdHandler onClosed, AdHandler onRewarded,
                             AdHandler onAdLeavingApp, AdHandler onAdShowing) {
  adUID = adUnitId;
  onAdLoadedCB = std::move(onLoaded);
  onAdFailedCB = std::move(onFailedToLoad);
  onAdClosedCB = std::move(onClosed);
  onAdRewardedCB = std::move(onRewarded);
  onAdShowingCB = std::move(onAdShowing);
  onAdLeavingApplicationCB = std::move(onAdLeavingApp);
  // A later Create stops here with only its own id and handlers stored. On the subscribed object
  // that is enough to replace the handlers, because the lambdas below read the fields when an
  // event arrives.
  if (rewardedAd()) return;

  // The captured shared_ptr keeps this object alive for as long as the SDK holds the lambdas.
  // Without a shared_ptr owner this throws std::bad_weak_ptr, before the handle is filled.
  const auto self = shared_from_this();
  RewardedVideoAd& video = RewardedVideoAd::Instance();
  rewardedAd() = &video;
  video.OnLoaded.Add([self](const std::string& adapter) { self->onAdLoadedCB(adapter); });
  video.OnFailedToLoad.Add([self](const std::string& message) { self->onAdFailedCB(message); });
  video.OnOpening.Add([self](const std::string& adapter) {
    self->isShowed = true;
    self->onAdShowingCB(adapter);
  });
  video.OnClosed.Add([self](const std::string& adapter) { self->onAdClosedCB(adapter); });
  video.OnRewarded.Add([self](const std::string& adapter) { self->onAdRewardedCB(adapter); });
  video.OnLeavingApplication.Add([self](const std::string& adapter) { self->onAdLeavingApplicationCB(adapter); });
}

void AdmobRewardedAd::Load(const IAdRequest& request) {
  if (!rewardedAd()) return;
  rewardedAd()->Load(ToAdmobRequest(request), adUID);
  isShowed = false;
}

bool AdmobRewardedAd::IsLoaded() const { return rewardedAd() && rewardedAd()->IsLoaded(); }

void AdmobRewardedAd::Show() {
  if (rewardedAd()) rewardedAd()->Show();
}

}  // namespace Framework::Service::Ads
