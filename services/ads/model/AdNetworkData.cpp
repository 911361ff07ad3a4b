/*
 * Builds advert network records from JSON and maps a network's host name to its adapter type.
 */
#include "services/ads/model/AdNetworkData.h"

#include "services/ads/model/MediationJson.h"

namespace Framework::Model::Ads {

using Interface::Ads::IAdType;

AdNetworkData AdNetworkData::FromJson(const nlohmann::json& map) {
  AdNetworkData network;
  network.ad_host = MediationJson::Text(map, "ad_host");
  network.ad_ratio = MediationJson::Ratio(map, "ad_ratio");
  // The host and the ratio must be present, but a unit list may be missing, null or empty, and
  // each of these leaves it without a value.
  network.ad_banners = AdUnitData::ArrayFromJson(MediationJson::Optional(map, "ad_banners"));
  network.ad_interstitials = AdUnitData::ArrayFromJson(MediationJson::Optional(map, "ad_interstitials"));
  network.ad_video_list = AdUnitData::ArrayFromJson(MediationJson::Optional(map, "ad_video_list"));
  return network;
}

AdNetworkData::List AdNetworkData::ArrayFromJson(const nlohmann::json& list) {
  return MediationJson::Array<AdNetworkData>(list);
}

// The match is exact, including case: "Facebook" is known, while "facebook" gives Invalid.
IAdType AdNetworkData::GetAdType() const {
  if (ad_host == "admob") return IAdType::Admob;
  if (ad_host == "Facebook") return IAdType::Facebook;
  if (ad_host == "vungle") return IAdType::Vungle;
  if (ad_host == "adcolony") return IAdType::AdColony;
  if (ad_host == "applovin") return IAdType::Applovin;
  return IAdType::Invalid;
}

}  // namespace Framework::Model::Ads
