#include "framework/scenes/SceneTemplates.h"

#include "framework/scenes/SceneTransitionEventTrigger.h"
#include "platform/assets/Templates.h"
#include "platform/ui/Builders.h"

namespace Qx::SceneTemplates {
namespace {

using namespace engine;
using Relay = SceneTransitionEventTrigger;

GameObject& BuildTransition() {
  GameObject& root = MakeCanvas(nullptr, Transition, TransitionSortingOrder).gameObject();
  auto& transition = root.AddComponent<SceneTransition>();

  Image& image = MakeImage(root, "Shield", Placement::Fill(), nullptr, Color::Clear());
  auto& relay = image.gameObject().AddComponent<Relay>();
  relay.target = &transition;
  relay.image = &image;

  auto& player = image.gameObject().AddComponent<ClipPlayer>();
  player.clock = Clock::Real;  // a paused game must still be able to leave its scene
  player.AddClip(AnimationClip(transition.m_FadeOutAnimName)
                     .Animate(&Relay::alpha, {{0, 0}, {1, 1}})
                     .AddEvent(1, &Relay::OnFadedOut));
  player.AddClip(AnimationClip(transition.m_FadeInAnimName)
                     .Animate(&Relay::alpha, {{0, 1}, {1, 0}})
                     .AddEvent(1, &Relay::OnFadedIn));
  transition.m_ShieldAnimation = &player;
  return root;
}

GameObject& BuildShield() {
  constexpr float Overlap = 2;  // so that rounding leaves no bright line along an edge
  GameObject& shield = GameObject::Create<RectTransform>(Shield);
  shield.layer = "UI";
  RectTransform::Of(shield).Stretch(-Overlap);
  shield.AddComponent<Image>();
  return shield;
}

}  // namespace

void Register() {
  Templates::Register(Transition, BuildTransition);
  Templates::Register(Shield, BuildShield);
}

}  // namespace Qx::SceneTemplates
