/*
 * A shop entry and the currencies it can be priced in.
 */
#pragma once
#include <string>

#include "data/rooms/ItemType.h"
#include "framework/utils/JsonValue.h"

namespace Data {

enum class CurrencyType { Free = 0, Silver = 1, Gold = 2 };

struct ShopItem {
  ShopItem() = default;
  explicit ShopItem(const JsonValue& json);

  std::string Id;
  // Named like its type, which it hides inside the struct, hence the Data:: prefix here and in the
  // constructor.
  Data::ItemType ItemType{};
  Data::CurrencyType CurrencyType{};
  int Price = 0;
};

}  // namespace Data
