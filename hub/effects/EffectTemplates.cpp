/*
 * Builds the effect templates in code and registers them by path. Register stores a builder for
 * each path once, and Find makes sure that has happened before looking one up, so callers need no
 * set-up step. Effects meant for the world carry sprite renderers and are sized in world units;
 * those for a canvas have a RectTransform and images. Most go through AddEffect, which makes them
 * poolable, while the floating text and the gacha coin are plain components without an effect
 * type.
 */
#include "hub/effects/EffectTemplates.h"

#include "framework/pool/Poolable.h"
#include "hub/effects/EffectAddCoinFreeFish.h"
#include "hub/effects/EffectCoinBezierMove.h"
#include "hub/effects/GenerateFishEffect.h"
#include "hub/effects/GenerateFishEffect2.h"
#include "hub/effects/MoneyCollectEffect.h"
#include "platform/assets/Templates.h"
#include "platform/core/Shared.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Builders.h"
#include "platform/ui/RectTransform.h"

namespace Gameplay::EffectTemplates {
namespace {

using namespace engine;
using Components::Effect;

constexpr const char* SilverFishPicture = "Images/Icons/SilverFish";
constexpr const char* GoldFishPicture = "Images/Icons/GoldFish";
constexpr const char* HeartPicture = "Images/Icons/Heart";
// Drawn above the stickers, which go up to 1000 while dragged.
constexpr int WorldEffectOrder = 1100;
constexpr float WorldFishSize = 1.1f;  // world units across; a sticker is about 2.2
constexpr float CanvasCoinSize = 90;   // canvas units

// Remembers that the templates are registered; held in Shared so that repeated calls of Register
// see the same flag.
struct Registered {
  bool done = false;
};

// Every template of the game counts only after arrival, never from creation (see Effect::AutoDestroy).
template <class T>
T& AddEffect(GameObject& root, Effect::Type type) {
  // The pool part, the effect and its jump all sit on the root, so the jump moves the whole effect
  // and DoDestroy sends back the whole object.
  root.AddComponent<QPool::Poolable>();
  auto& effect = root.AddComponent<T>();
  effect._type = type;
  effect.AutoDestroy = false;
  effect.BezierJump = &root.AddComponent<Components::BezierJump>();
  return effect;
}

SpriteRenderer& AddPicture(GameObject& object, const char* picture, float size) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = Sprite::Load(picture);
  renderer.sortingOrder = WorldEffectOrder;
  // Scales by width at 100 pixels to a unit: a picture 220 pixels wide is 2.2 units, so a size of
  // 1.1 gives a scale of 0.5. Height takes the same factor, which keeps the proportions. Without a
  // picture the scale stays 1.
  const float scale = renderer.sprite ? size / (renderer.sprite->pixelSize().x / 100) : 1;
  object.transform().SetLocalScale({scale, scale, 1});
  return renderer;
}

// The picture is on the root here, so its scale becomes the root's own, unlike in
// WorldFishTemplate. It shares its type with the SilverFish template, and CreateEffect finds only
// the first of a type, so a scene's list should hold one of the two.
GameObject& PlaygroundFishTemplate() {
  GameObject& root = GameObject::Create(PlaygroundFish);
  AddEffect<Components::GenerateFishEffect2>(root, Effect::Type::GENERATE_SILVER_FISH);
  AddPicture(root, SilverFishPicture, WorldFishSize);
  return root;
}

// The path serves both as the object's name and as the key it is registered under.
GameObject& WorldFishTemplate(const char* path, const char* picture, Effect::Type type) {
  GameObject& root = GameObject::Create(path);
  auto& effect = AddEffect<Components::GenerateFishEffect>(root, type);
  // The icon is a child, so that its fade and turn leave the flying object alone.
  effect.Icon = &AddPicture(GameObject::Create("Icon", &root), picture, WorldFishSize);
  return root;
}

GameObject& GachaGoldFishTemplate() {
  GameObject& root = GameObject::Create<RectTransform>(GachaGoldFish);
  root.layer = "UI";
  // One size for both canvas templates with flying coins; the picture fills the root and follows
  // it.
  RectTransform::Of(root).sizeDelta = {CanvasCoinSize, CanvasCoinSize};
  AddEffect<Components::GenerateFishEffect>(root, Effect::Type::GENERATE_GOLD_FISH);
  // No icon: an image is no sprite renderer, so it stays until the copy goes back, half a second after arrival.
  MakeImage(root, "Picture", Placement::Fill(), Sprite::Load(GoldFishPicture)).raycastTarget = false;
  return root;
}

GameObject& CollectTemplate(const char* path, const char* picture, Effect::Type type, Color trailColor) {
  GameObject& root = GameObject::Create<RectTransform>(path);
  root.layer = "UI";
  RectTransform::Of(root).sizeDelta = {CanvasCoinSize, CanvasCoinSize};
  auto& effect = AddEffect<Components::MoneyCollectEffect>(root, type);
  // The trail is half as wide as the coin, 45 units, and a point of it lasts a quarter of a
  // second.
  auto& trail = root.AddComponent<TrailRenderer>();
  trail.width = CanvasCoinSize * 0.5f;
  trail.time = 0.25f;
  trail.color = trailColor;
  effect.Trail = &trail;
  auto& particles = root.AddComponent<ParticleSystem>();
  // The particles do not start with the object; the effect holds them through its Particle handle.
  // At 30 a second and 0.4 seconds of life, about 12 are alive at a time.
  particles.playOnAwake = false;
  particles.rate = 30;
  particles.lifetime = 0.4f;
  particles.speed = 120;
  particles.startSize = 18;
  particles.startColor = trailColor;
  // Fades to the same colour at zero alpha, so the hue does not shift as a particle dies.
  particles.endColor = trailColor.WithAlpha(0);
  effect.Particle = &particles;
  auto& icon = MakeImage(root, "Icon", Placement::Fill(), Sprite::Load(picture));
  // The picture must not catch taps meant for the buttons it flies over.
  icon.raycastTarget = false;
  effect.Icon = &icon;
  return root;
}

GameObject& AddCoinFreeFishTemplate() {
  GameObject& root = GameObject::Create<RectTransform>(AddCoinFreeFish);
  root.layer = "UI";
  RectTransform::Of(root).sizeDelta = {300, 90};
  // EffectAddCoinFreeFish looks for this text on its own object and throws if there is none.
  auto& text = root.AddComponent<Text>();
  text.fontSize = 64;
  text.color = Color::Hex(0xFFC93C);
  // Keeps the amount on one line even when it is wider than the box.
  text.wrap = false;
  root.AddComponent<EffectAddCoinFreeFish>();
  return root;
}

GameObject& CoinBezierMoveTemplate() {
  GameObject& root = GameObject::Create<RectTransform>(CoinBezierMove);
  root.layer = "UI";
  RectTransform::Of(root).sizeDelta = {40, 40};
  auto& image = root.AddComponent<Image>();
  image.sprite = Sprite::Load(SilverFishPicture);
  image.raycastTarget = false;
  // Hidden until JumpToTarget turns it on, so a fresh copy does not show at its starting place.
  image.SetEnabled(false);
  auto& coin = root.AddComponent<EffectCoinBezierMove>();
  // The trail copies use the coin's own picture. The arrival label and animation are left unset
  // here, and the coin flies without them.
  coin.sliverFish = image.sprite;
  coin.BezierJump = &root.AddComponent<Components::BezierJump>();
  return root;
}

}  // namespace

void Register() {
  // The flag is set and its old value read in one step, so from the second call on nothing is
  // registered again.
  if (std::exchange(Shared<Registered>().done, true)) return;
  Templates::Register(PlaygroundFish, PlaygroundFishTemplate);
  // The lambdas capture nothing; they only fix the path, picture and type for a builder that
  // several templates share.
  Templates::Register(
      Heart, []() -> GameObject& { return WorldFishTemplate(Heart, HeartPicture, Effect::Type::GENERATE_HEART); });
  Templates::Register(SilverFish, []() -> GameObject& {
    return WorldFishTemplate(SilverFish, SilverFishPicture, Effect::Type::GENERATE_SILVER_FISH);
  });
  Templates::Register(GachaGoldFish, GachaGoldFishTemplate);
  Templates::Register(CollectSilver, []() -> GameObject& {
    return CollectTemplate(CollectSilver, SilverFishPicture, Effect::Type::COLLECT_SILVER, Color::Hex(0xC3D0DB));
  });
  Templates::Register(CollectGold, []() -> GameObject& {
    return CollectTemplate(CollectGold, GoldFishPicture, Effect::Type::COLLECT_GOLD, Color::Hex(0xFFC93C));
  });
  Templates::Register(AddCoinFreeFish, AddCoinFreeFishTemplate);
  Templates::Register(CoinBezierMove, CoinBezierMoveTemplate);
}

// A path that was never registered throws KeyNotFoundError with the path in its message, so the
// caller never has to test for null.
GameObject& Find(const char* path) {
  Register();
  if (GameObject* found = Templates::Find(path)) return *found;
  throw KeyNotFoundError(std::string("there is no effect template '") + path + "'");
}

}  // namespace Gameplay::EffectTemplates
