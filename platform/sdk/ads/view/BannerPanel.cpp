/*
 * Draws the banner once, when it awakes, scaled to its rectangle.
 */
#include "platform/sdk/ads/view/BannerPanel.h"

#include "platform/sdk/ads/view/AdDrawing.h"

namespace engine::ads {

void BannerPanel::Awake() {
  // The smaller ratio keeps the contents inside: a banner of 728 by 90 gives min(1.8, 2.275) =
  // 1.8, so the badge is 61.2 wide.
  const float unit = std::min(screenRect_.height / 50, screenRect_.width / 320);
  const Rect badge{screenRect_.x + 12 * unit, screenRect_.center().y - 11 * unit, 34 * unit, 22 * unit};
  DrawBox(gameObject(), "Backdrop", screenRect_, Palette::Control);
  DrawBox(gameObject(), "Badge", badge, Palette::Progress, 5 * unit);
  DrawLabel(gameObject(), "BadgeCaption", badge, "Ad", 13 * unit).color = Palette::Backdrop;
  DrawLabel(gameObject(), "Title", screenRect_, TestAdvertTitle, 18 * unit);
}

}  // namespace engine::ads
