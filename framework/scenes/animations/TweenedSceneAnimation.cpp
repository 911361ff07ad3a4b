#include "framework/scenes/animations/TweenedSceneAnimation.h"

#include "platform/anim/Tweens.h"

namespace Qx {

void TweenedSceneAnimation::Awake() {
  _animationTime = AnimationTimeOr(0.287f);
  jumpTo(false);
}

void TweenedSceneAnimation::start(bool shown) {
  // Tweens run on in a deactivated screen: a show cut short by a close would otherwise report it shown later.
  _move.Kill();
  _fade.Kill();
  _fade = engine::Tweens::Fade(fadedGroup(), shown ? 1 : 0, _animationTime).SetClock(_clock);
  _move = move(shown, _animationTime).SetClock(_clock);
}

void TweenedSceneAnimation::jumpTo(bool shown) {
  start(shown);
  _fade.Complete();
  _move.Complete();
}

void TweenedSceneAnimation::play(bool shown, bool hasAnimation) {
  const engine::Delegate<> report(this, shown ? &SceneAnimation::OnShown : &SceneAnimation::OnHidden);
  if (hasAnimation) {
    start(shown);
    _move.OnComplete(report);
  } else {
    jumpTo(shown);
    report();
  }
}

}  // namespace Qx
