/*
 * Reads an ExperienceText and its nested list of ContentText from JSON.
 */
#include "data/rooms/ExperienceText.h"

#include "framework/utils/JsonObjectExtensions.h"

namespace Data {

using Json = JsonObjectExtensions;

ContentText::ContentText(const JsonValue& json)
    : TextId(Json::parseJsonString(json, "text_id")),
      Speaker(Json::parseJsonString(json, "speaker")),
      Text(Json::parseJsonString(json, "text")) {}

// A frame that cannot be read becomes -1, the same value a default-built record has. When no list
// comes back for "texts", ContentTexts is empty.
ExperienceText::ExperienceText(const JsonValue& json)
    : Frame(Json::tryParseJsonInt(json, "frame", -1)),
      ContentTexts(Json::parseJsonObjList<ContentText>(json, "texts").value_or(std::vector<ContentText>())) {}

}  // namespace Data
