#pragma once

namespace engine::ads {

// The density at which a density-independent pixel is one pixel.
inline constexpr float BaselineDpi = 160;

// In density-independent pixels.
struct AdSize {
  int width = 0, height = 0;
  // As wide as the screen, at a height the SDK picks; `width` and `height` are then 0.
  bool isSmart = false;

  static constexpr AdSize Banner() { return {320, 50}; }
  static constexpr AdSize MediumRectangle() { return {300, 250}; }
  static constexpr AdSize IABBanner() { return {468, 60}; }
  static constexpr AdSize Leaderboard() { return {728, 90}; }
  static constexpr AdSize SmartBanner() { return {0, 0, true}; }

  bool operator==(const AdSize&) const = default;
};

}  // namespace engine::ads
