#pragma once
#include "framework/startup/G.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"

namespace Scenes {

// A hub screen, when shown, shows the banner when the advert gate allows and hides it otherwise.
inline void ApplyHubBannerRule() {
  if (G::ProfileService()->NeedShowAds()) {
    G::AdsService()->ShowBanner();
  } else {
    G::AdsService()->HideBanner();
  }
}

}  // namespace Scenes
