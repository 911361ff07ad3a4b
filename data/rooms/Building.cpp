/*
 * Builds a Building from one JSON object, reading one snake_case key for each field.
 */
#include "data/rooms/Building.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

// C++ initialises members in the order the header declares them, whatever the order written here,
// so a new field goes at the same place in both lists.
Building::Building(const JsonValue& json)
    : Id(Json::parseJsonString(json, "id")),
      Name(Json::parseJsonString(json, "name")),
      Price(Json::parseJsonFloat(json, "price")),
      Width(Json::parseJsonInt(json, "width")),
      Height(Json::parseJsonInt(json, "height")),
      CanRotate(Json::parseJsonBool(json, "can_rotate")),
      HappinessIndexPerInteract(Json::parseJsonInt(json, "happiness_index_per_interact")),
      GoldPerMin(Json::parseJsonFloat(json, "gold_per_min")),
      SilverPerMin(Json::parseJsonFloat(json, "silver_per_min")),
      PriorityIndex(Json::parseJsonInt(json, "priority_index")),
      Rotation(Json::parseJsonInt(json, "rotation")) {}

}  // namespace Data
