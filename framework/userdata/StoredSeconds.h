#pragma once
#include <limits>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace QUserData {

// A time kept in the settings store, in seconds, such as a best time: a number, never below 0. The largest float
// is one too, the way a game may keep "no time yet".
inline constexpr float MaxStoredSeconds = std::numeric_limits<float>::max();

// The time stored under `key`, or `fallback` when it has none. What a damaged store holds there instead (a
// negative time, NaN, an infinity, a text) reads as `fallback` too, with one warning, and is replaced by it.
inline float StoredSeconds(const std::string& key, float fallback) {
  return engine::Settings().GetFloatInRange(key, fallback, 0, MaxStoredSeconds);
}

}  // namespace QUserData
