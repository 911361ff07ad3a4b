/*
 * Reads the two network lists of a mediation record and merges them into one list with a weight
 * for each format. The merge works on the record's own networks through references and copies them
 * out at the end.
 */
#include "services/ads/model/AdMediationData.h"

#include <algorithm>
#include <functional>
#include <span>

#include "services/ads/model/MediationJson.h"

namespace Framework::Model::Ads {
namespace {

std::span<AdNetworkData> Each(AdNetworkData::List& list) { return list ? *list : std::span<AdNetworkData>(); }

}  // namespace

std::optional<AdMediationData> AdMediationData::FromJson(const nlohmann::json& map) {
  if (map.is_null()) return std::nullopt;
  AdMediationData data;
  data.adnetwork_nonincentive = AdNetworkData::ArrayFromJson(MediationJson::Optional(map, "adnetwork_nonincentive"));
  data.adnetwork_incentive = AdNetworkData::ArrayFromJson(MediationJson::Optional(map, "adnetwork_incentive"));
  return data;
}

std::vector<AdNetworkData> AdMediationData::MergeNetworkData() {
  std::vector<std::reference_wrapper<AdNetworkData>> merged;
  const auto find = [&merged](const std::string& host) -> AdNetworkData* {
    const auto found = std::ranges::find(merged, host, &AdNetworkData::ad_host);
    return found == merged.end() ? nullptr : &found->get();
  };

  for (AdNetworkData& network : Each(adnetwork_nonincentive)) {
    if (find(network.ad_host))
      throw engine::ArgumentError("the advert network " + network.ad_host + " is listed twice");
    network.ad_banner_ratio = network.ad_interstitial_ratio = network.ad_ratio;
    merged.emplace_back(network);
  }
  for (AdNetworkData& network : Each(adnetwork_incentive)) {
    // With admob at 70 in the first list and 30 here, the one merged network has banner and
    // interstitial weights of 70 and a video weight of 30. A host repeated in this list does not
    // throw; its last entry wins.
    if (AdNetworkData* known = find(network.ad_host)) {
      known->ad_video_ratio = network.ad_ratio;
      known->ad_video_list = network.ad_video_list;
    } else {
      // A host found only here keeps its banner and interstitial weights, which are 0 after
      // reading.
      network.ad_video_ratio = network.ad_ratio;
      merged.emplace_back(network);
    }
  }
  return {merged.begin(), merged.end()};
}

}  // namespace Framework::Model::Ads
