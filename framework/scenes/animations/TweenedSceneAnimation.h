#pragma once
#include "framework/scenes/animations/SceneAnimation.h"
#include "platform/anim/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace Qx {

// Base of the animations that move one thing between two poses while a group fades.
class TweenedSceneAnimation : public SceneAnimation {
 public:
  void Show(bool hasAnimation) override { play(true, hasAnimation); }
  void Hide(bool hasAnimation) override { play(false, hasAnimation); }

 protected:
  explicit TweenedSceneAnimation(engine::Clock clock) : _clock(clock) {}

  virtual engine::Tween move(bool shown, float seconds) = 0;
  virtual engine::CanvasGroup& fadedGroup() const = 0;
  // At once, and without reporting.
  void jumpTo(bool shown);

  void Awake() override;

 private:
  void start(bool shown);
  void play(bool shown, bool hasAnimation);

  engine::Clock _clock;
  float _animationTime = 0;
  engine::Tween _move, _fade;
};

}  // namespace Qx
