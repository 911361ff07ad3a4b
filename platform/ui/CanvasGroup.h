#pragma once
#include "platform/core/GameObject.h"
#include "platform/render/DrawNode.h"

namespace engine {

// Fades, locks or lets the pointer through everything below it. Nested groups combine.
class CanvasGroup : public DrawNode {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static bool AllowInteraction(const GameObject& object) {
    const auto* group = object.GetComponent<CanvasGroup>();
    if (group && group->enabled() && !group->interactable) return false;
    return !object.parent() || AllowInteraction(*object.parent());
  }

  void AffectSubtree(DrawState& state) override {
    state.alpha *= Clamp01(alpha);
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
  }
};

}  // namespace engine
