#pragma once
#include "framework/pool/IPoolListener.h"
#include "hub/effects/BezierJump.h"
#include "hub/effects/Effect.h"
#include "platform/anim/Tweens.h"
#include "platform/core/Event.h"

namespace Gameplay::Components {

// What the three pooled flights share: a mover, a completion for the caller and the steps that chain arcs.
//
// Every wait of a flight (its delay, the pause between two arcs, the fade before its completion) is counted by the
// effect's own update, as its mover and its return to the pool are. A screen that covers the effect's screen
// therefore holds the whole flight where it is, and it goes on when that screen shows again; a task would have
// ended with the deactivation and left the effect on screen for good, its caller never told.
class FlyingEffect : public Effect, public QPool::IPoolListener {
 public:
  // Raised once per use; the pool clears it, so a handler never hears of a later use.
  engine::Event<> OnComplete;
  engine::Handle<Components::BezierJump> BezierJump;

  void OnSpawn() override {}
  void OnRecycle() override;

 protected:
  // Stops the mover and drops the steps a flight cut short left on it.
  void restart(float speed);
  // `step` once `delay` seconds of this effect's game time have passed; at once for no delay. One wait at a time:
  // a new one replaces the last.
  void after(float delay, engine::Delegate<> step);
  // After `delay`, one arc; then `next`, which the mover calls once.
  void arc(float delay, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control, engine::Delegate<> next);
  // Lingers, then goes back to the pool.
  void arrived() { _timer = LingerAfterArrival; }
  // After arrival the icon fades out, and OnComplete comes once it has; at once when there is no icon. The fade is
  // a tween, which runs on under a cover, so the completion waits on a wait of its own length.
  template <class Icon>
  void fadeOutThenComplete(Icon* icon) {
    if (!icon) return OnComplete.Raise();
    engine::Tweens::Fade(*icon, 0, FadeTime).SetDelay(FadeDelay);
    after(FadeDelay + FadeTime, {this, [this] { OnComplete.Raise(); }});
  }

  void Update() override;

 private:
  static constexpr float FadeDelay = 0.15f, FadeTime = 0.1f;

  engine::Delegate<> _step;       // the step the mover calls next
  engine::Delegate<> _afterWait;  // the step at the end of the wait
  float _wait = 0;
  void onMoverCompleted();
};

}  // namespace Gameplay::Components
