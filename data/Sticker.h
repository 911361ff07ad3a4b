#pragma once
#include <string>

#include "framework/utils/JsonValue.h"
#include "platform/core/Math.h"

namespace Data {

struct Sticker {
  Sticker() = default;
  explicit Sticker(const JsonValue& json);

  int Id = 0;  // unique over all playgrounds
  std::string Name;
  int PlaygroundId = 0;
  engine::Vec2 Position;  // in world units, until the player moves it

  // "Images/Stickers/Sticker_011" for sticker 11.
  std::string PicturePath() const;
};

}  // namespace Data
