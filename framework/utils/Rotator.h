#pragma once
#include "platform/core/Transform.h"

namespace Utils {

class Rotator : public engine::Component {
 public:
  float Speed = 1;  // degrees per second

 protected:
  void Update() override {
    // Wrapped, or the angle would lose its precision on a screen left open.
    transform().SetLocalRotation(engine::Repeat(transform().localRotation() + Speed * engine::Time::deltaTime(), 360));
  }
};

}  // namespace Utils
