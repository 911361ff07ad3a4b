#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/startup/G.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/testing/HeadlessHost.h"
#include "services/ads/AdsRewardHelper.h"
#include "services/ads/AdsService.h"

// The real advert service and relay on the stand-in SDK. To force an outcome, see engine::ads::AdScript.
namespace AdsTestKit {

// As start-up does it, with nothing loaded yet. Steps one frame.
inline Framework::Interface::Ads::IAdsService& Install(engine::HeadlessHost& host) {
  auto& relay = engine::GameObject::Create(Utils::AdsRewardHelper::ObjectName).AddComponent<Utils::AdsRewardHelper>();
  G::services()._adsService = std::make_shared<Framework::Service::Ads::AdsService>();
  relay.StartCoroutine(G::AdsService()->Initialize());
  host.Step();
  return *G::AdsService();
}

// False when the interstitial or the video did not load.
inline bool PreLoad(engine::HeadlessHost& host) {
  G::AdsService()->CheckAndPreLoadAds();
  return host.StepUntil(
      [] { return G::AdsService()->IsInterstitialLoaded() && G::AdsService()->IsRewardedAdLoaded(); });
}

// Taps the overlay's close button and steps the frame that tells the game. False when no advert is up.
inline bool CloseAdvert(engine::HeadlessHost& host) {
  const auto* panel = engine::ads::AdLayer::Get().fullScreen();
  if (!panel) return false;
  host.Tap(panel->closeButtonRect().center());
  host.Step();
  return true;
}

// Watches the video that is up to its end and closes it. False when there is none.
inline bool WatchVideo(engine::HeadlessHost& host) {
  const auto* panel = engine::ads::AdLayer::Get().fullScreen();
  return panel && host.StepUntil([panel] { return panel->isRewardEarned(); }, 6000) && CloseAdvert(host);
}

// What the advertising SDK has been asked so far, oldest first, each as in "Load Banner ca-app-pub-0/1".
inline std::vector<std::string> Calls() {
  using engine::ads::AdCall;
  constexpr const char* Kinds[] = {"Initialize", "Create", "Load", "Show", "Hide", "Destroy"};
  constexpr const char* Formats[] = {"Banner", "Interstitial", "Rewarded"};
  std::vector<std::string> calls;
  for (const AdCall& call : engine::ads::AdScript::calls()) {
    calls.push_back(std::string(Kinds[static_cast<int>(call.kind)]) + " " +
                    (call.format ? Formats[static_cast<int>(*call.format)] : "SDK") + " " + call.id);
  }
  return calls;
}

}  // namespace AdsTestKit
