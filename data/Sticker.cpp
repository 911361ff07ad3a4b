/*
 * Builds a sticker from its JSON object, and its picture's path from the id.
 */
#include "data/Sticker.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

Sticker::Sticker(const JsonValue& json)
    : Id(Json::parseJsonInt(json, "id")),
      Name(Json::parseJsonString(json, "name")),
      PlaygroundId(Json::parseJsonInt(json, "playground")),
      Position{Json::parseJsonFloat(json, "positionX"), Json::parseJsonFloat(json, "positionY")} {}

std::string Sticker::PicturePath() const {
  // Fills the number up to three digits: 7 becomes 007, 42 becomes 042, and 100 stays as it is.
  const char* zeros = Id < 10 ? "00" : Id < 100 ? "0" : "";
  return "Images/Stickers/Sticker_" + (zeros + std::to_string(Id));
}

}  // namespace Data
