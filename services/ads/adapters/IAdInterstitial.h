/*
 * Sets the contract of an interstitial adapter: it gets its handlers at creation and is then
 * loaded, checked and shown.
 */
#pragma once
#include "services/ads/adapters/IAdInterface.h"

namespace Framework::Interface::Ads {

class IAdInterstitial : public IAdInterface {
 public:
  virtual void Create(const std::string& adUnitId, const std::string& secretKey, AdHandler onLoaded,
                      AdHandler onFailedToLoad, AdHandler onClosed, AdHandler onAdLeavingApp,
                      AdHandler onAdShowing) = 0;
  virtual void Load(const IAdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Destroy() = 0;
  // It has opened since its last load.
  virtual bool IsShowed() const = 0;
  // Lets the caller overrule the mark that otherwise follows loading and opening.
  virtual void SetIsShowed(bool value) = 0;
};

}  // namespace Framework::Interface::Ads
