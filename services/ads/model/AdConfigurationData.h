#pragma once
#include <string>

namespace Framework::Model::Ads {

// The advert unit of each format. An empty id means that none is given.
struct AdConfigurationData {
  std::string Admob_Banner_AUID;
  std::string Admob_Interstitial_AUID;
  std::string Admob_Rewarded_AUID;

  // The form kept in the settings store.
  std::string ToJsonString() const;
  // The empty text changes nothing; any other text that is not a JSON object gives three empty ids.
  void LoadFromJson(const std::string& json);

  bool operator==(const AdConfigurationData&) const = default;
};

}  // namespace Framework::Model::Ads
