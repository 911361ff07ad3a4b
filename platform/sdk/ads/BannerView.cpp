/*
 * Decides when and where a banner appears. The panel is made on the first refresh that finds an
 * advert held and the banner not hidden; after that, Refresh only switches its game object on or
 * off. Sizes and offsets start in density-independent pixels and are multiplied by the density.
 */
#include "platform/sdk/ads/BannerView.h"

#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/sdk/ads/view/BannerPanel.h"

namespace engine::ads {
namespace {

float SmartHeight(float screenHeight) {
  // Works in density-independent pixels: a screen 400 high gets 32, one of 720 gets 50 and one of
  // 721 gets 90.
  if (screenHeight <= 400) return 32;
  return screenHeight <= 720 ? 50 : 90;
}

}  // namespace

BannerView::BannerView(std::string unitId, AdSize size, AdPlacement placement)
    : Ad(AdFormat::Banner, std::move(unitId)), size_(size), placement_(placement) {}

BannerView::~BannerView() { RemovePanel(); }

void BannerView::Show() {
  Record(AdCall::Kind::Show);
  hidden_ = false;
  Refresh();
  if (isOnScreen()) PlayScriptedShow();
}

void BannerView::Hide() {
  Record(AdCall::Kind::Hide);
  hidden_ = true;
  Refresh();
}

void BannerView::Destroy() {
  Retire();
  RemovePanel();
}

Rect BannerView::screenRect() const {
  const float density = Screen::dpi() / BaselineDpi;
  const Vec2 screen = Screen::size();
  const Vec2 size = size_.isSmart ? Vec2{screen.x, SmartHeight(screen.y / density) * density}
                                  : Vec2{size_.width * density, size_.height * density};
  if (const auto* offset = std::get_if<AdOffset>(&placement_)) {
    // The offset runs down from the top while y runs up: at density 2 on a screen 1920 high, a
    // 50-high banner offset by 10 starts at 1920 - 20 - 100 = 1800.
    return {offset->x * density, screen.y - offset->y * density - size.y, size.x, size.y};
  }
  const float bottom = std::get<AdDock>(placement_) == AdDock::Top ? screen.y - size.y : 0;
  return {(screen.x - size.x) / 2, bottom, size.x, size.y};
}

void BannerView::Refresh() {
  if (isOnScreen() && !panel_) {
    panel_ = &AdLayer::Get().AddBanner(screenRect(), {this, [this] { Report(ShowStep::Click); }});
  }
  if (panel_) panel_->gameObject().SetActive(isOnScreen());
}

void BannerView::RemovePanel() {
  if (!panel_) return;
  // Switched off first, so that AdLayer, which skips inactive banners, stops finding it at once.
  panel_->gameObject().SetActive(false);
  engine::Destroy(&panel_->gameObject());
  panel_ = nullptr;
}

}  // namespace engine::ads
