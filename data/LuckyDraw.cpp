/*
 * Builds one prize from its JSON object; TableReader then rejects an empty id or a negative
 * weight.
 */
#include "data/LuckyDraw.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

LuckyDraw::LuckyObject::LuckyObject(const JsonValue& json)
    : Id(Json::parseJsonString(json, "id")),
      Value(Json::parseJsonInt(json, "value")),
      Weight(Json::parseJsonFloat(json, "weight")) {}

}  // namespace Data
