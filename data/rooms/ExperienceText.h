/*
 * Records for texts tied to a frame: an ExperienceText owns its ContentTexts by value, so copying
 * it copies them too.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/utils/JsonValue.h"

namespace Data {

struct ContentText {
  ContentText() = default;
  explicit ContentText(const JsonValue& json);

  std::string TextId;
  std::string Speaker;
  std::string Text;
};

struct ExperienceText {
  ExperienceText() = default;
  explicit ExperienceText(const JsonValue& json);

  // Starts at -1, which keeps an unset frame apart from frame 0.
  int Frame = -1;
  std::vector<ContentText> ContentTexts;
};

}  // namespace Data
