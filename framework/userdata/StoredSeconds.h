#pragma once
#include <limits>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace QUserData {

// A time kept in the settings store, in seconds, such as a best time: a number, never below 0. The largest float
// is one too, the way a game may keep "no time yet".
inline constexpr float MaxStoredSeconds = std::numeric_limits<float>::max();

// The time stored under `key`, from 0 to `longest`, or `none` when it has none. What a damaged store holds there
// instead (a negative time, NaN, an infinity, a time beyond `longest`, a text) reads as `none` too, with one
// warning, and is replaced by it. `none` itself as stored reads as it is, also beyond `longest`.
inline float StoredSeconds(const std::string& key, float none, float longest = MaxStoredSeconds) {
  auto& settings = engine::Settings();
  if (settings.GetFloat(key, std::numeric_limits<float>::quiet_NaN()) == none) return none;
  return settings.GetFloatInRange(key, none, 0, longest);
}

}  // namespace QUserData
