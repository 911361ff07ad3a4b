/*
 * Turns the three advert unit ids into JSON text and back. Both directions use the same key
 * constants, so that stored text can be read again.
 */
#include "services/ads/model/AdConfigurationData.h"

#include <nlohmann/json.hpp>

#include "framework/utils/JsonObjectExtensions.h"
#include "platform/core/Log.h"

namespace Framework::Model::Ads {
namespace {

constexpr const char* BannerKey = "Admob_Banner_AUID";
constexpr const char* InterstitialKey = "Admob_Interstitial_AUID";
constexpr const char* RewardedKey = "Admob_Rewarded_AUID";

// The id goes through dump, which escapes it and replaces broken UTF-8 instead of throwing: a"b is
// written as "a\"b". The key is written as it is, so it must need no escaping.
std::string Member(const std::string& key, const std::string& id) {
  return '"' + key + "\":" + nlohmann::json(id).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

std::string AdConfigurationData::ToJsonString() const {
  // Laid out by hand: the library has no style with line breaks between members only.
  std::string text = "{" + Member(BannerKey, Admob_Banner_AUID) + ",\n" +
                     Member(InterstitialKey, Admob_Interstitial_AUID) + ",\n" +
                     Member(RewardedKey, Admob_Rewarded_AUID) + "}";
  engine::Log::Info("To Json: " + engine::Shortened(text));
  return text;
}

void AdConfigurationData::LoadFromJson(const std::string& json) {
  // Returning here keeps the ids already held; past this point all three are overwritten.
  if (json.empty()) return;
  // The false turns parse exceptions off, so that broken text gives a discarded value instead of a
  // throw.
  const auto decoded = JsonValue::parse(json, nullptr, false);
  Admob_Banner_AUID = JsonObjectExtensions::parseJsonString(decoded, BannerKey);
  Admob_Interstitial_AUID = JsonObjectExtensions::parseJsonString(decoded, InterstitialKey);
  Admob_Rewarded_AUID = JsonObjectExtensions::parseJsonString(decoded, RewardedKey);
  using engine::Shortened;
  engine::Log::Info("banner: " + Shortened(Admob_Banner_AUID) + ", interstitial: " +
                    Shortened(Admob_Interstitial_AUID) + ", reward: " + Shortened(Admob_Rewarded_AUID));
}

}  // namespace Framework::Model::Ads
