/*
 * Connects one receiver's success and failure handlers to the shared rewarded-video relay, asks
 * the relay for a video, and lets a screen withdraw the handlers again.
 */
#include "minigames/frame/RewardedVideo.h"

#include "framework/startup/G.h"
#include "platform/core/Log.h"
#include "services/ads/AdsRewardHelper.h"
#include "services/ads/IAdsService.h"
#include "services/analytics/TrackingManager.h"

namespace MiniGames::Frame {

bool RewardedVideo::Watch(engine::Object& receiver, const std::string& placement, engine::Delegate<> onSuccess,
                          engine::Delegate<> onFailure) {
  const auto relay = Utils::AdsRewardHelper::Instance();
  if (!relay) {
    engine::Log::Warning("no rewarded-video relay, so no video");
    return false;
  }
  // Read before ShowVideoAds, since showing a video may use up the loaded one and the caller wants
  // to know how things stood when it asked.
  const bool isLoaded = G::AdsService()->IsRewardedAdLoaded();
  Utils::TrackingManager::SetRewardedAdAction(placement);
  relay->OnWatchAdsSuccess = {&receiver, [outcome = std::move(onSuccess)] {
                                Clear();
                                outcome();
                              }};
  relay->OnWatchAdsFailed = {&receiver, [outcome = std::move(onFailure)] {
                               Clear();
                               outcome();
                             }};
  relay->ShowVideoAds();
  return isLoaded;
}

// The relay is a single shared instance, so this drops the callbacks whichever receiver set them.
// Without a relay it does nothing.
void RewardedVideo::Clear() {
  if (const auto relay = Utils::AdsRewardHelper::Instance()) {
    relay->OnWatchAdsSuccess = nullptr;
    relay->OnWatchAdsFailed = nullptr;
  }
}

}  // namespace MiniGames::Frame
