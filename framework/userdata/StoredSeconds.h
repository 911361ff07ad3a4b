#pragma once
#include <limits>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace QUserData {

// A time kept in the settings store, in seconds, such as a best time: from 0 to `longest`, or `none` when the key
// has none. What a damaged store holds there instead (a negative time, NaN, an infinity, a time beyond `longest`, a
// text) reads as `none` too, with one warning, and is replaced by it. `none` itself as stored reads as it is, also
// beyond `longest`, the way a game may keep "no time yet" as the largest float.
inline float StoredSeconds(const std::string& key, float none, float longest) {
  auto& settings = engine::Settings();
  if (settings.GetFloat(key, std::numeric_limits<float>::quiet_NaN()) == none) return none;
  return settings.GetFloatInRange(key, none, 0, longest);
}

}  // namespace QUserData
