#include "hub/effects/EffectController.h"

#include <algorithm>
#include <string>

#include "framework/pool/Assets.h"
#include "platform/core/GameObject.h"

namespace Gameplay::Controllers {

Components::Effect& EffectController::CreateEffect(Components::Effect::Type type) {
  const auto found =
      std::ranges::find_if(_effectPrefabs, [type](const auto& prefab) { return prefab && prefab->_type == type; });
  if (found == _effectPrefabs.end()) {
    throw engine::InvalidStateError("'" + name() + "' has no effect template of type " +
                                    std::to_string(static_cast<int>(type)));
  }
  engine::GameObject& copy = QPool::Assets::Clone((*found)->gameObject());
  copy.SetParent(&gameObject(), false);
  copy.transform().SetLocalPosition({});
  auto& effect = *copy.GetComponent<Components::Effect>();
  effect.Init();
  return effect;
}

}  // namespace Gameplay::Controllers
