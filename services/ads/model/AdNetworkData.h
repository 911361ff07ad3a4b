#pragma once
#include "services/ads/AdEnums.h"
#include "services/ads/model/AdUnitData.h"

namespace Framework::Model::Ads {

struct AdNetworkData {
  using List = std::optional<std::vector<AdNetworkData>>;

  std::string ad_host;
  int ad_ratio = 0;
  // The three format weights are not in the JSON; the merge or code sets them.
  AdUnitData::List ad_banners;
  int ad_banner_ratio = 0;
  AdUnitData::List ad_interstitials;
  int ad_interstitial_ratio = 0;
  AdUnitData::List ad_video_list;
  int ad_video_ratio = 0;

  static AdNetworkData FromJson(const nlohmann::json& map);
  // A null or empty array gives no list.
  static List ArrayFromJson(const nlohmann::json& list);

  Interface::Ads::IAdType GetAdType() const;
};

}  // namespace Framework::Model::Ads
