#pragma once
#include "platform/core/Errors.h"
#include "platform/sdk/ads/Ad.h"

namespace engine::ads {

// Serves one load; make a new one for the next.
class InterstitialAd final : public Ad {
 public:
  explicit InterstitialAd(std::string unitId) : Ad(AdFormat::Interstitial, std::move(unitId)) {}

  void Load(const AdRequest& request) {
    if (std::exchange(used_, true)) throw InvalidStateError("an interstitial can be loaded only once");
    BeginLoad(request, unitId());
  }
  bool IsLoaded() const { return holdsAdvert(); }
  void Show() { ShowFullScreen(); }
  // An overlay that is up stays until the player closes it, but reports nothing more.
  void Destroy() { Retire(); }

 private:
  bool used_ = false;
};

}  // namespace engine::ads
