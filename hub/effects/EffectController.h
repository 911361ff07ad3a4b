#pragma once
#include <vector>

#include "hub/effects/Effect.h"

namespace Qx {
class Controller;
}

namespace Gameplay::Controllers {

// Makes a scene's currency effects by type, from the templates the scene gave it, under its own object.
//
// When its screen closes (not when another covers it), the effects still out go back to the pool at once, their
// completions unheard. They only decorate a payment made before, and the screen reads the profile again when it
// opens; kept, they would fly in at its next opening, minutes later.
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

  // Every effect made here that is not back in its pool yet goes back now.
  void RecallEffects();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void onScreenClosed(Qx::Controller& screen);
};

}  // namespace Gameplay::Controllers
