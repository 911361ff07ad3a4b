/*
 * Reads a ShopItem from JSON, turning two of its numbers into enums.
 */
#include "data/rooms/ShopItem.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

// The table holds enumerator values: item_type 2 with currency_type 1 gives Decor sold for Silver.
ShopItem::ShopItem(const JsonValue& json)
    : Id(Json::parseJsonString(json, "id")),
      ItemType(static_cast<Data::ItemType>(Json::parseJsonInt(json, "item_type"))),
      CurrencyType(static_cast<Data::CurrencyType>(Json::parseJsonInt(json, "currency_type"))),
      Price(Json::parseJsonInt(json, "price")) {}

}  // namespace Data
