#pragma once
#include <string>
#include <vector>

#include "framework/utils/JsonValue.h"

namespace Data {

struct LuckyDraw {
  // Prize i is shown in slot i of the wheel.
  static constexpr int SlotCount = 8;

  struct LuckyObject {
    LuckyObject() = default;
    explicit LuckyObject(const JsonValue& json);

    std::string Id;  // says what is paid, and keys the picture
    int Value = 0;
    float Weight = 0;  // relative chance
  };

  std::vector<LuckyObject> Items;
};

}  // namespace Data
