/*
 * Plain record of one building, either filled from JSON by its constructor or left at the defaults
 * below.
 */
#pragma once
#include <string>

#include "framework/utils/JsonValue.h"

namespace Data {

struct Building {
  // Leaves both strings empty, the numbers at zero and CanRotate false.
  Building() = default;
  explicit Building(const JsonValue& json);

  std::string Id;
  std::string Name;
  float Price = 0;
  int Width = 0;
  int Height = 0;
  bool CanRotate = false;
  int HappinessIndexPerInteract = 0;
  float GoldPerMin = 0;
  float SilverPerMin = 0;
  int PriorityIndex = 0;
  int Rotation = 0;
};

}  // namespace Data
