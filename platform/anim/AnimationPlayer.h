#pragma once
#include "platform/core/Component.h"

namespace engine {

// Base of the components that pose objects, which they do after the updates and tasks and before the tweens.
class AnimationPlayer : public Component {
 public:
  Clock clock = Clock::Game;

 protected:
  virtual void Advance(float seconds) = 0;
  void Awake() override;

 private:
  struct Driver;
};

}  // namespace engine
