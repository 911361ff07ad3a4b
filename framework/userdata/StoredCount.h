#pragma once
#include <string>

#include "platform/settings/SettingsStore.h"

namespace QUserData {

// Best scores, play counts and stocks kept in the settings store are never below 0. Nine digits fit every label
// that shows one, and adding one more to the largest, or two of them together, stays inside an int.
inline constexpr int MaxStoredCount = 999'999'999;

// The count stored under `key`, or `fallback` when it has none. What a damaged store holds there instead (a
// negative or huge number, a text) is brought to the nearest count, or the fallback, with one warning.
inline int StoredCount(const std::string& key, int fallback = 0) {
  return engine::Settings().GetIntInRange(key, fallback, 0, MaxStoredCount);
}

// One more than `count`, except at the top, where a count stays.
constexpr int RaisedCount(int count) { return count < MaxStoredCount ? count + 1 : MaxStoredCount; }

}  // namespace QUserData
