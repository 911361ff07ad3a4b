/*
 * Decides how a load ends. A scripted outcome goes first, then come the checks for an application
 * id and a unit id, and last a random draw against the format's fill percentage. The formats share
 * one generator, so a load of one format shifts the draws that the others get.
 */
#include "platform/sdk/ads/MobileAds.h"

#include <random>

#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/settings/Config.h"

namespace engine::ads {
namespace {

struct SdkState {
  bool initialized = false;
  // Seeded from the injectable clock unless SeedFills says otherwise.
  std::mt19937_64 random{static_cast<std::uint64_t>(LocalClock::Now().ticks())};
};

const char* FillKey(AdFormat format) {
  if (format == AdFormat::Banner) return "ads.banner_fill_percent";
  return format == AdFormat::Interstitial ? "ads.interstitial_fill_percent" : "ads.rewarded_fill_percent";
}

}  // namespace

void MobileAds::Initialize(const std::string& applicationId) {
  AdScript::Record({AdCall::Kind::Initialize, std::nullopt, applicationId, {}});
  // Calling again with an empty id clears the flag, and unscripted loads fail from then on.
  Shared<SdkState>().initialized = !applicationId.empty();
  if (applicationId.empty()) Log::Warning("The advertising SDK was given no application id; no advert will load");
}

void MobileAds::SeedFills(std::uint64_t seed) { Shared<SdkState>().random.seed(seed); }

LoadOutcome MobileAds::Serve(AdFormat format, const std::string& unitId) {
  // Comes before the checks, so a scripted fill works without any id and uses up no draw.
  if (auto scripted = AdScript::TakeLoad(format)) return *scripted;
  SdkState& state = Shared<SdkState>();
  if (!state.initialized) return LoadOutcome::Fail("Not initialised with an application id");
  if (unitId.empty()) return LoadOutcome::Fail("Invalid request: no advert unit id");
  // The draw is at least 0 and below 100, so a setting of 100 always fills and 0 never does; at
  // 30, a draw of 29.9 fills and 30 does not.
  if (std::uniform_real_distribution(0.0, 100.0)(state.random) >= Config::GetNumber(FillKey(format), 100)) {
    return LoadOutcome::Fail(Config::GetString("ads.failure_message", "No fill"));
  }
  return LoadOutcome::Fill(Config::GetString("ads.adapter_class"));
}

}  // namespace engine::ads
