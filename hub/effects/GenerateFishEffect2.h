#pragma once
#include "hub/effects/FlyingEffect.h"

namespace Gameplay::Components {

// The playground's fish: one high arc out of a shaken sticker.
class GenerateFishEffect2 : public FlyingEffect {
 public:
  void JumpToTarget(float speed, engine::Vec3 from, engine::Vec3 target, float delay) {
    Play(speed, from, target, delay);
  }
  void Play(float speed, engine::Vec3 from, engine::Vec3 to, float delay);

 private:
  void onCompleted();
};

}  // namespace Gameplay::Components
