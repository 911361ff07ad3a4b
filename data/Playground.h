/*
 * A playground's record, which derives its picture's path from BackgroundId: 2 gives
 * "Images/Playgrounds/Background_2", without leading zeros.
 */
#pragma once
#include <string>

#include "framework/utils/JsonValue.h"

namespace Data {

struct Playground {
  Playground() = default;
  explicit Playground(const JsonValue& json);

  int Id = 0;
  std::string Name;
  int BackgroundId = 0;

  std::string BackgroundPath() const { return "Images/Playgrounds/Background_" + std::to_string(BackgroundId); }
};

}  // namespace Data
