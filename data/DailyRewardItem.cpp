/*
 * Builds one calendar reward from its JSON object, casting the type number straight to RewardType;
 * TableReader checks the ids by position afterwards.
 */
#include "data/DailyRewardItem.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

DailyRewardItem::DailyRewardItem(const JsonValue& json)
    : Id(Json::parseJsonInt(json, "id")),
      RewardValue(Json::parseJsonInt(json, "reward_value")),
      Type(static_cast<RewardType>(Json::parseJsonInt(json, "reward_type"))),
      IconPath(Json::parseJsonString(json, "icon_path")),
      LockIconPath(Json::parseJsonString(json, "locked_icon_path")) {}

}  // namespace Data
