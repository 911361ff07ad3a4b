#include "hub/effects/FlyingEffect.h"

namespace Gameplay::Components {

void FlyingEffect::restart(float speed) {
  StopAllCoroutines();
  BezierJump->Init(speed);
  BezierJump->OnComplete.Remove({this, &FlyingEffect::onMoverCompleted});
  _step = nullptr;
}

void FlyingEffect::arc(float delay, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control, engine::Delegate<> next) {
  StartCoroutine(arcAfter(delay, from, to, control, std::move(next)));
}

engine::Task FlyingEffect::arcAfter(float delay, engine::Vec3 from, engine::Vec3 to, engine::Vec3 control,
                                    engine::Delegate<> next) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  BezierJump->Jump(from, to, control);
  _step = std::move(next);
  BezierJump->OnComplete.Add({this, &FlyingEffect::onMoverCompleted});
}

void FlyingEffect::onMoverCompleted() {
  BezierJump->OnComplete.Remove({this, &FlyingEffect::onMoverCompleted});
  std::exchange(_step, nullptr)();
}

}  // namespace Gameplay::Components
