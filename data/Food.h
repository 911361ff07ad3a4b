/*
 * A plain food record: empty strings and type NONE by default, or filled from a JSON object.
 */
#pragma once
#include <string>

#include "framework/utils/JsonValue.h"

namespace Data {

struct Food {
  enum class FoodType { NONE = 0, NORMAL = 1, GOOD = 2 };

  Food() = default;
  explicit Food(const JsonValue& json);

  std::string Id;
  std::string Name;
  FoodType Type{};
  std::string ImagePath;
};

}  // namespace Data
