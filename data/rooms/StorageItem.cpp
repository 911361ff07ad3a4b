/*
 * Reads a StorageItem from JSON; the kind is stored as a number and cast to ItemType, so "type" 1
 * becomes CatGoods.
 */
#include "data/rooms/StorageItem.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

StorageItem::StorageItem(const JsonValue& json)
    : Type(static_cast<ItemType>(Json::parseJsonInt(json, "type"))),
      Id(Json::parseJsonString(json, "id")),
      Name(Json::parseJsonString(json, "name")),
      ImagePath(Json::parseJsonString(json, "image_path")),
      Description(Json::parseJsonString(json, "description")) {}

}  // namespace Data
