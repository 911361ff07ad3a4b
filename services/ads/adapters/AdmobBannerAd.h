#pragma once
#include <memory>

#include "platform/sdk/ads/BannerView.h"
#include "services/ads/adapters/IAdBanner.h"

namespace Framework::Service::Ads {

using namespace Interface::Ads;

class AdmobBannerAd final : public IAdBanner {
 public:
  IAdType adType() const override { return IAdType::Admob; }
  void Create(const std::string& adUnitId, IAdSize adSize, IAdPosition position, const std::string& secretKey,
              AdHandler onLoaded, AdHandler onFailedToLoad, AdHandler onAdLeavingApp) override;
  void Load(const IAdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

  // The screen's width less `paddingX` pixels on each side, at a height that suits the screen.
  static engine::ads::AdSize calculateAdSize(int paddingX);
  // Centred, and above the bottom edge by the padding of the remote configuration.
  static engine::ads::AdOffset calculateCustomPosition(const engine::ads::AdSize& size);
  static int calculateSmartBannerHeight();
  static int calculateBannerHeightInPixels(const engine::ads::AdSize& size);

 private:
  std::unique_ptr<engine::ads::BannerView> banner;
  AdHandler onAdLoadedCB, onAdFailedCB, onAdLeavingApplicationCB;
};

}  // namespace Framework::Service::Ads
