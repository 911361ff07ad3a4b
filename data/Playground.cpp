/*
 * Builds a playground from its JSON object; TableReader then checks the id against the position in
 * the list.
 */
#include "data/Playground.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

Playground::Playground(const JsonValue& json)
    : Id(Json::parseJsonInt(json, "id")),
      Name(Json::parseJsonString(json, "name")),
      BackgroundId(Json::parseJsonInt(json, "background_id")) {}

}  // namespace Data
