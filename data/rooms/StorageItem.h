/*
 * Plain record of a storage item, with its kind, texts and image path.
 */
#pragma once
#include <string>

#include "data/rooms/ItemType.h"
#include "framework/utils/JsonValue.h"

namespace Data {

struct StorageItem {
  StorageItem() = default;
  explicit StorageItem(const JsonValue& json);

  // The empty braces give value 0, which is Toys.
  ItemType Type{};
  std::string Id;
  std::string Name;
  std::string ImagePath;
  std::string Description;
};

}  // namespace Data
