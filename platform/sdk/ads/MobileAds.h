#pragma once
#include <cstdint>
#include <string>

#include "platform/sdk/ads/AdFormat.h"
#include "platform/sdk/ads/AdScript.h"

namespace engine::ads {

// Stands in for an advertising SDK with mediation, in test mode: nothing is fetched and nothing is earned.
// These Config keys shape it:
//   ads.load_seconds                 real time a load takes
//   ads.banner_fill_percent, ads.interstitial_fill_percent, ads.rewarded_fill_percent
//   ads.failure_message              of a load that is not filled
//   ads.adapter_class                the mediation adapter that serves every advert
//   ads.video_seconds                how long a rewarded video must be watched
// Main thread only.
class MobileAds {
 public:
  // Every load fails until this was called with an id.
  static void Initialize(const std::string& applicationId);
  // Starts the fills' draws over, so that a scripted run repeats. Unseeded, they follow the clock.
  static void SeedFills(std::uint64_t seed);

 private:
  friend class Ad;
  static LoadOutcome Serve(AdFormat format, const std::string& unitId);
};

}  // namespace engine::ads
