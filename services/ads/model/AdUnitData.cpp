/*
 * Reads advert unit records, in which the keys of the id and the ratio must both be present,
 * though either value may be null.
 */
#include "services/ads/model/AdUnitData.h"

#include "services/ads/model/MediationJson.h"

namespace Framework::Model::Ads {

AdUnitData AdUnitData::FromJson(const nlohmann::json& map) {
  AdUnitData unit;
  unit.ad_unit_id = MediationJson::Text(map, "ad_unit_id");
  unit.ad_unit_ratio = MediationJson::Ratio(map, "ad_unit_ratio");
  return unit;
}

AdUnitData::List AdUnitData::ArrayFromJson(const nlohmann::json& list) {
  return MediationJson::Array<AdUnitData>(list);
}

}  // namespace Framework::Model::Ads
