#pragma once
#include "framework/pool/IPoolListener.h"
#include "hub/effects/BezierJump.h"
#include "hub/effects/Effect.h"
#include "platform/core/Event.h"

namespace Gameplay::Components {

// What the three pooled flights share: a mover, a completion for the caller and the steps that chain arcs.
class FlyingEffect : public Effect, public QPool::IPoolListener {
 public:
  // Raised once per use; the pool clears it, so a handler never hears of a later use.
  engine::Event<> OnComplete;
  engine::Handle<Components::BezierJump> BezierJump;

  void OnSpawn() override {}
  void OnRecycle() override { OnComplete.Clear(); }

 protected:
  // Stops the mover and drops the steps a flight cut short left on it.
  void restart(float speed);
  // After `delay`, one arc; then `next`, which the mover calls once.
  engine::Task arcAfter(float delay, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control, engine::Delegate<> next);
  void arc(float delay, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control, engine::Delegate<> next);
  // Lingers, then goes back to the pool.
  void arrived() { _timer = LingerAfterArrival; }

 private:
  engine::Delegate<> _step;  // the step the mover calls next
  void onMoverCompleted();
};

}  // namespace Gameplay::Components
