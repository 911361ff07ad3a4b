/*
 * Clones currency effects from the scene's templates and sends them back when the owning screen
 * closes. New effects become children of this object, and that is how RecallEffects finds them
 * later. The close event is shared by all screens, so the handler first checks that the closing
 * one is its own.
 */
#include "hub/effects/EffectController.h"

#include <algorithm>
#include <string>

#include "framework/pool/Assets.h"
#include "framework/scenes/ControllerSupporter.h"
#include "framework/scenes/SceneManager.h"
#include "platform/core/GameObject.h"

namespace Gameplay::Controllers {

Components::Effect& EffectController::CreateEffect(Components::Effect::Type type) {
  // Empty handles are skipped, and the first template of the type wins; a second one with the same
  // type would not be reached.
  const auto found =
      std::ranges::find_if(_effectPrefabs, [type](const auto& prefab) { return prefab && prefab->_type == type; });
  if (found == _effectPrefabs.end()) {
    throw engine::InvalidStateError("'" + name() + "' has no effect template of type " +
                                    std::to_string(static_cast<int>(type)));
  }
  engine::GameObject& copy = QPool::Assets::Clone((*found)->gameObject());
  copy.SetParent(&gameObject(), false);
  // A copy can come from the pool with the place of its last use, so it is put back to the origin.
  copy.transform().SetLocalPosition({});
  auto& effect = *copy.GetComponent<Components::Effect>();
  // Starts the countdown afresh, or leaves it at zero when the template has AutoDestroy off.
  effect.Init();
  return effect;
}

void EffectController::RecallEffects() {
  // The effects are gathered first because sending one back may change the children being walked.
  // Handles are checked again below, in case an earlier DoDestroy took a later effect with it.
  std::vector<engine::Handle<Components::Effect>> out;
  for (const auto& child : gameObject().children()) {
    if (auto* effect = child->GetComponent<Components::Effect>()) out.emplace_back(effect);
  }
  for (const auto& effect : out) {
    if (effect) effect->DoDestroy();
  }
}

void EffectController::Awake() { Qx::ControllerSupporter::OnClose().Add({this, &EffectController::onScreenClosed}); }

// The event does not belong to this component, so the binding made in Awake is taken out here.
void EffectController::OnDestroy() {
  Qx::ControllerSupporter::OnClose().Remove({this, &EffectController::onScreenClosed});
}

void EffectController::onScreenClosed(Qx::Controller& screen) {
  // The screen is looked up among the parents; with none above, nothing matches and the call is
  // ignored.
  if (gameObject().GetComponentInParent<Qx::Controller>() != &screen) return;
  // A screen that a full-screen view covers is hidden too, but stays open beneath it: its effects wait for it.
  const auto open = Qx::SceneManager::OpenScreens();
  if (std::ranges::find(open, screen.SceneName()) == open.end()) RecallEffects();
}

}  // namespace Gameplay::Controllers
