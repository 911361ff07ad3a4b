#pragma once
#include "services/ads/AdEnums.h"
#include "services/ads/AdHandler.h"
#include "services/ads/IAdRequest.h"

namespace Framework::Interface::Ads {

// One advert format of one network, behind the game's own terms.
class IAdInterface {
 public:
  IAdInterface() = default;
  IAdInterface(const IAdInterface&) = delete;
  IAdInterface& operator=(const IAdInterface&) = delete;
  virtual ~IAdInterface() = default;

  virtual IAdType adType() const = 0;
};

}  // namespace Framework::Interface::Ads
