/*
 * Flies a spinning coin along one arc, bent towards -x for silver and +x otherwise, then fades it
 * and raises OnComplete. Sparkles and spin wait for the end of the delay. Recycling resets icon,
 * trail and particles, so that a flight cut short leaves nothing for the next use.
 */
#include "hub/effects/MoneyCollectEffect.h"

#include "platform/anim/Tweens.h"

namespace Gameplay::Components {

using engine::Vec3;

void MoneyCollectEffect::Play(float speed, Vec3 from, Vec3 to, float delay) {
  restart(speed);
  after(delay, {this, [this, from, to] { startFlight(from, to); }});
}

void MoneyCollectEffect::startFlight(Vec3 from, Vec3 to) {
  if (Particle) Particle->Play();
  if (Icon) {
    engine::Tweens::RotateBy(Icon->transform(), 360, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::Tween::Forever, engine::LoopType::Incremental);
  }
  const float side = _type == Type::COLLECT_SILVER ? -1.5f : 1.5f;
  arc(0, from, to, {from.x + side, from.y, from.z}, {this, &MoneyCollectEffect::onCompleted});
}

void MoneyCollectEffect::onCompleted() {
  arrived();
  if (Trail) Trail->Clear();
  // The spin loops forever, so it has to be killed here, and before the fade begins: KillAll
  // afterwards would take the fade with it.
  if (Icon) engine::Tweens::KillAll(Icon->gameObject());
  fadeOutThenComplete(Icon.get());
}

void MoneyCollectEffect::OnSpawn() {
  if (Trail) Trail->Clear();
}

void MoneyCollectEffect::OnRecycle() {
  FlyingEffect::OnRecycle();
  if (Trail) Trail->Clear();
  if (Particle) {
    Particle->Stop();
    Particle->Clear();
  }
  if (!Icon) return;
  engine::Tweens::KillAll(Icon->gameObject());
  Icon->transform().SetLocalRotation(0);
  Icon->color = engine::Color::White();
}

}  // namespace Gameplay::Components
