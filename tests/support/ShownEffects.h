#pragma once
#include <vector>

#include "hub/effects/Effect.h"
#include "hub/effects/EffectController.h"
#include "platform/core/GameObject.h"

namespace test_support {

// The effects a controller has out on screen: a copy back in its pool has left the controller's layer.
inline std::vector<engine::GameObject*> ShownEffects(const Gameplay::Controllers::EffectController& controller) {
  std::vector<engine::GameObject*> shown;
  for (const auto& child : controller.gameObject().children()) {
    if (child->activeSelf() && child->GetComponent<Gameplay::Components::Effect>()) shown.push_back(child.get());
  }
  return shown;
}

}  // namespace test_support
