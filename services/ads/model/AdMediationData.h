#pragma once
#include "services/ads/model/AdNetworkData.h"

namespace Framework::Model::Ads {

struct AdMediationData {
  AdNetworkData::List adnetwork_nonincentive;  // banners and interstitials
  AdNetworkData::List adnetwork_incentive;     // rewarded videos

  // JSON null gives no record.
  static std::optional<AdMediationData> FromJson(const nlohmann::json& map);

  // Writes the format weights into this record's networks and returns one network per host. An absent list
  // counts as empty; a host that is twice among the non-incentive networks throws ArgumentError.
  std::vector<AdNetworkData> MergeNetworkData();
};

}  // namespace Framework::Model::Ads
