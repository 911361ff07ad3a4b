/*
 * Holds a banner's rectangle, by which AdLayer finds the banner under a pointer, and passes a tap
 * anywhere on it to a delegate.
 */
#pragma once
#include "platform/core/Delegate.h"
#include "platform/sdk/ads/view/AdPanel.h"

namespace engine::ads {

class BannerPanel final : public AdPanel {
 public:
  BannerPanel(const Rect& screenRect, Delegate<> clicked) : screenRect_(screenRect), clicked_(std::move(clicked)) {}

  const Rect& screenRect() const { return screenRect_; }
  void Tap(Vec2, Vec2) override { clicked_(); }

 protected:
  void Awake() override;

 private:
  Rect screenRect_;
  Delegate<> clicked_;
};

}  // namespace engine::ads
