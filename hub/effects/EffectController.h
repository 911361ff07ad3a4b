#pragma once
#include <vector>

#include "hub/effects/Effect.h"

namespace Gameplay::Controllers {

// Makes a scene's currency effects by type, from the templates the scene gave it, under its own object.
class EffectController : public engine::Component {
 public:
  std::vector<engine::Handle<Components::Effect>> _effectPrefabs;

  // Initialised and at the controller's origin; the caller places and starts it. A type the scene has no
  // template for is a fault in the scene: InvalidStateError.
  Components::Effect& CreateEffect(Components::Effect::Type type);
  template <class T>
  T& CreateEffect(Components::Effect::Type type) {
    Components::Effect& effect = CreateEffect(type);
    if (T* component = effect.GetComponent<T>()) return *component;
    throw engine::InvalidCastError("the effect template '" + effect.name() + "' has not the component asked for");
  }
};

}  // namespace Gameplay::Controllers
