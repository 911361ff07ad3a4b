#pragma once
#include "framework/scenes/animations/TweenedSceneAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Qx {

// Grows a background that is stretched over its parent from no height, on game time.
class LumoSceneAnimation : public TweenedSceneAnimation {
 public:
  LumoSceneAnimation() : TweenedSceneAnimation(engine::Clock::Game) {}

  engine::Handle<engine::RectTransform> _bg;
  engine::Handle<engine::CanvasGroup> _canvasGroup;

  void HideBeforeShowing() override { jumpTo(false); }

 protected:
  void Awake() override {
    _height = _bg->rect().height;
    TweenedSceneAnimation::Awake();
  }
  engine::Tween move(bool shown, float seconds) override {
    return engine::Tweens::SizeDelta(*_bg, {0, shown ? 0 : -_height}, seconds);
  }
  engine::CanvasGroup& fadedGroup() const override { return *_canvasGroup; }

 private:
  float _height = 0;
};

}  // namespace Qx
