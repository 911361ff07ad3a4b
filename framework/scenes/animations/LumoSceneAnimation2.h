/*
 * Supplies the two poses and the fading group, while the base class runs the tweens and reports
 * their end.
 */
#pragma once
#include "framework/scenes/animations/TweenedSceneAnimation.h"
#include "platform/anim/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace Qx {

// Grows a background of a fixed size from no height, on real time.
class LumoSceneAnimation2 : public TweenedSceneAnimation {
 public:
  LumoSceneAnimation2() : TweenedSceneAnimation(engine::Clock::Real) {}

  engine::Handle<engine::RectTransform> _bg;
  engine::Handle<engine::CanvasGroup> _canvasGroup;

 protected:
  // The size must be read before the base wakes: its Awake jumps to the hidden pose, and a later
  // reading would store 0 as the full height.
  void Awake() override {
    _width = _bg->rect().width;
    _height = _bg->rect().height;
    TweenedSceneAnimation::Awake();
  }
  engine::Tween move(bool shown, float seconds) override {
    return engine::Tweens::SizeDelta(*_bg, {_width, shown ? _height : 0}, seconds);
  }
  engine::CanvasGroup& fadedGroup() const override { return *_canvasGroup; }

 private:
  float _width = 0, _height = 0;
};

}  // namespace Qx
