/*
 * Builds a food from its JSON object; the id is text, and the type number is cast straight to
 * FoodType.
 */
#include "data/Food.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

Food::Food(const JsonValue& json)
    : Id(Json::parseJsonString(json, "id")),
      Name(Json::parseJsonString(json, "name")),
      Type(static_cast<FoodType>(Json::parseJsonInt(json, "type"))),
      ImagePath(Json::parseJsonString(json, "image_path")) {}

}  // namespace Data
