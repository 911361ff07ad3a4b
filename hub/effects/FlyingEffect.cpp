/*
 * Chains waits and arcs into one flight by storing the step that comes next. Update runs the step
 * at the end of a wait, and the mover's completion runs the one after an arc. A flight begins with
 * restart, since a flight cut short may have left either behind.
 */
#include "hub/effects/FlyingEffect.h"

#include "platform/core/Time.h"

namespace Gameplay::Components {

void FlyingEffect::OnRecycle() {
  OnComplete.Clear();
  // Recalled midway, it must not go on with its flight from the pool.
  if (BezierJump) return restart(0);
  _afterWait = nullptr;
  _step = nullptr;
}

void FlyingEffect::restart(float speed) {
  _afterWait = nullptr;
  BezierJump->Init(speed);
  BezierJump->OnComplete.Remove({this, &FlyingEffect::onMoverCompleted});
  _step = nullptr;
}

void FlyingEffect::after(float delay, engine::Delegate<> step) {
  _afterWait = nullptr;
  if (delay <= 0) return step();
  _wait = delay;
  _afterWait = std::move(step);
}

void FlyingEffect::arc(float delay, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control, engine::Delegate<> next) {
  after(delay, {this, [this, from, to, control, next] {
                  BezierJump->Jump(from, to, control);
                  _step = next;
                  BezierJump->OnComplete.Add({this, &FlyingEffect::onMoverCompleted});
                }});
}

void FlyingEffect::Update() {
  if (_afterWait) {
    _wait -= engine::Time::deltaTime();
    // Emptied before the call, because the step may itself call after() and its new wait must not
    // be wiped.
    if (_wait <= 0) std::exchange(_afterWait, nullptr)();
  }
  Effect::Update();
}

void FlyingEffect::onMoverCompleted() {
  // Unhooked first, because the step may start another arc, which hooks in again.
  BezierJump->OnComplete.Remove({this, &FlyingEffect::onMoverCompleted});
  std::exchange(_step, nullptr)();
}

}  // namespace Gameplay::Components
