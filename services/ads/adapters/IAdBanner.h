/*
 * Sets the contract of a banner adapter, which is placed and sized at creation and can be hidden
 * again, and which reports neither opening nor closing.
 */
#pragma once
#include "services/ads/adapters/IAdInterface.h"

namespace Framework::Interface::Ads {

class IAdBanner : public IAdInterface {
 public:
  virtual void Create(const std::string& adUnitId, IAdSize adSize, IAdPosition position, const std::string& secretKey,
                      AdHandler onLoaded, AdHandler onFailedToLoad, AdHandler onAdLeavingApp) = 0;
  virtual void Load(const IAdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

}  // namespace Framework::Interface::Ads
