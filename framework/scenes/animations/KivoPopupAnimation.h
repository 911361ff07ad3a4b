#pragma once
#include "framework/scenes/animations/TweenedSceneAnimation.h"
#include "platform/anim/Tweens.h"

namespace Utils {

// Zooms a popup's panel from nothing while its backdrop fades in, on real time.
class KivoPopupAnimation : public Qx::TweenedSceneAnimation {
 public:
  KivoPopupAnimation() : TweenedSceneAnimation(engine::Clock::Real) {}

  engine::Handle<engine::CanvasGroup> _bg;
  engine::Handle<engine::Transform> _panel;

 protected:
  engine::Tween move(bool shown, float seconds) override {
    return engine::Tweens::Scale(*_panel, shown ? 1.0f : 0.0f, seconds).SetEase(engine::Ease::InOutCubic);
  }
  engine::CanvasGroup& fadedGroup() const override { return *_bg; }
};

}  // namespace Utils
