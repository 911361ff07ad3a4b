#pragma once
#include "hub/effects/FlyingEffect.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/TrailRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace Gameplay::Components {

// A spinning coin with a trail and sparkles that flies to a counter.
class MoneyCollectEffect : public FlyingEffect {
 public:
  engine::Handle<engine::TrailRenderer> Trail;
  engine::Handle<engine::ParticleSystem> Particle;
  engine::Handle<engine::Image> Icon;  // may be absent

  // To where the target stands now; a target that moves later is not followed.
  void JumpToTarget(float speed, engine::Vec3 from, const engine::GameObject& target, float delay) {
    Play(speed, from, target.transform().position(), delay);
  }
  void Play(float speed, engine::Vec3 from, engine::Vec3 to, float delay);

  void OnSpawn() override;
  void OnRecycle() override;

 private:
  // The flight itself, once the delay is over.
  void startFlight(engine::Vec3 from, engine::Vec3 to);
  void onCompleted();
};

}  // namespace Gameplay::Components
