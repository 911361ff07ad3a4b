#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Framework::Model::Ads {

struct AdUnitData {
  using List = std::optional<std::vector<AdUnitData>>;

  std::string ad_unit_id;
  // The weight among its format's units; 0 or less is never picked.
  int ad_unit_ratio = 0;

  static AdUnitData FromJson(const nlohmann::json& map);
  // A null or empty array gives no list.
  static List ArrayFromJson(const nlohmann::json& list);
};

}  // namespace Framework::Model::Ads
