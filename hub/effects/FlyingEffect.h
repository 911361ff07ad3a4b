#pragma once
#include "framework/pool/IPoolListener.h"
#include "hub/effects/BezierJump.h"
#include "hub/effects/Effect.h"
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
  // An icon fades out after arrival before the caller is told.
  static constexpr float FadeDelay = 0.15f, FadeTime = 0.1f;

  // Stops the mover and drops the steps a flight cut short left on it.
  void restart(float speed);
  // `step` once `delay` seconds of this effect's game time have passed; at once for no delay. One wait at a time:
  // a new one replaces the last.
  void after(float delay, engine::Delegate<> step);
  // After `delay`, one arc; then `next`, which the mover calls once.
  void arc(float delay, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control, engine::Delegate<> next);
  // Lingers, then goes back to the pool.
  void arrived() { _timer = LingerAfterArrival; }
  // OnComplete once a fade of this long has played out.
  void completeAfter(float seconds);

  void Update() override;

 private:
  engine::Delegate<> _step;       // the step the mover calls next
  engine::Delegate<> _afterWait;  // the step at the end of the wait
  float _wait = 0;
  void onMoverCompleted();
};

}  // namespace Gameplay::Components
