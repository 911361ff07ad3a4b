/*
 * Builds the playground scene in code: camera, background, touchable ground, sticker prefabs,
 * effects, fish panel and hint template. Playground::Build creates the screen, then the world,
 * then the controls. Each helper creates its objects under the screen's root and stores handles in
 * the screen or in the PlaygroundController, which is created first so that the helpers can fill
 * it. No sticker is placed here; the prefabs gathered are what PlaygroundController::Init later
 * instantiates.
 */
#include "hub/playground/PlaygroundWorld.h"

#include "data/DataService.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/ui/XNumberLabel.h"
#include "hub/effects/EffectTemplates.h"
#include "hub/playground/StickerTemplates.h"
#include "platform/assets/Templates.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Builders.h"
#include "platform/ui/RectTransform.h"

namespace Scenes {
namespace {

using namespace engine;
using Gameplay::Controllers::CameraManager;
using Gameplay::Controllers::PlaygroundController;

constexpr const char* UnlockPanelTemplate = "Playground/UnlockPanel";
// Stickers lie at z 0 when owned and 0.1 when locked, so a ground at 1 stays farther from the
// camera, which looks from -10.
constexpr float GroundDepth = 1;         // behind every sticker
constexpr float CameraDistance = 10;     // in front of everything
constexpr float FishPanelFromTop = 230;  // below the banner's 150 canvas units

// Builder for the template, run when the template is registered or instantiated. The controller
// finds the "Name" child by that string and reads the panel's size to keep it on the screen, so
// both matter outside this function.
GameObject& BuildUnlockPanel() {
  GameObject& panel = GameObject::Create<RectTransform>("UnlockPanel");
  panel.layer = "UI";
  RectTransform::Of(panel).sizeDelta = {460, 190};
  // Nothing on it catches the pointer: a tap there reaches the ground and closes it.
  auto& face = panel.AddComponent<Image>();
  face.sprite = Sprite::RoundedRect(40);
  face.color = Color::Hex(0xFFF6E0, 0.96f);
  face.raycastTarget = false;
  MakeText(panel, "Name", Placement::At({0, 36}, {420, 70}), "", 52, Color::Hex(0x5B3A1E));
  MakeText(panel, "Hint", Placement::At({0, -40}, {420, 60}), "Win it in the gacha!", 40, Color::Hex(0x8A6A4A));
  return panel;
}

void BuildCamera(Playground& screen, PlaygroundController& world, GameObject& root) {
  GameObject& target = GameObject::Create("CameraTarget", &root);
  // The camera hangs under the target, so panning and the tutorial's moves shift the target while
  // the camera keeps its distance.
  GameObject& cameraObject = GameObject::Create("Main Camera", &target);
  cameraObject.transform().SetLocalPosition({0, 0, -CameraDistance});
  auto& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = PlaygroundWorld::CameraHalfHeight;
  camera.backgroundColor = Color::Hex(0x9BD36A);
  auto& manager = cameraObject.AddComponent<CameraManager>();
  manager.MainCamera = &camera;
  manager.EventSys = screen.Supporter->m_EventSystem;
  manager.CameraTarget = &target.transform();
  // On a 9:16 screen half the view's width is 9.6 * 9 / 16 = 5.4. The limit with its allowance is
  // 3.9 + 2.7 = 6.6, and 6.6 + 5.4 = 12 is exactly half the background's 24, so a larger limit
  // would show its edge.
  manager.LimitCameraPositionX = PlaygroundWorld::BaseCameraLimitX;
  world._cameraTarget = &target.transform();
}

void BuildGround(Playground& screen, GameObject& root) {
  GameObject& background = GameObject::Create("Background", &root);
  background.transform().SetLocalPosition({0, 0, GroundDepth});
  auto& picture = background.AddComponent<SpriteRenderer>();
  picture.sortingOrder = -100;
  for (const Data::Playground& playground : G::DataService()->PlaygroundData()) {
    const auto index = static_cast<std::size_t>(playground.BackgroundId);
    // The list is indexed by background id and grows as needed: ids 0 and 2 give three entries
    // with an empty one at 1. Ids must not be negative, as the cast would turn them into huge
    // indexes.
    if (screen.BackgroundSpriteList.size() <= index) screen.BackgroundSpriteList.resize(index + 1);
    screen.BackgroundSpriteList[index] = Sprite::Load(playground.BackgroundPath());
  }
  // Needs at least one playground in the table, or the list has no front.
  const SpritePtr& first = screen.BackgroundSpriteList.front();
  // At 100 pixels to the unit a picture 1200 pixels wide measures 12 units and is scaled by 2 to
  // fill 24. This one scale is set from entry 0, so the other backgrounds fit only if they have
  // the same pixel width.
  const float scale = first ? PlaygroundWorld::BackgroundSize / (first->pixelSize().x / 100) : 1;
  background.transform().SetLocalScale({scale, scale, 1});
  screen.BackgroundImage = &picture;

  // A separate object from the picture, so the background's scale does not stretch the collider.
  GameObject& ground = GameObject::Create("Ground", &root);
  ground.layer = C::LayerPhysicMark::Ground;
  ground.transform().SetLocalPosition({0, 0, GroundDepth});
  ground.AddComponent<BoxCollider>().size = {PlaygroundWorld::BackgroundSize, PlaygroundWorld::BackgroundSize, 0.1f};
}

void BuildStickers(PlaygroundController& world, GameObject& root) {
  const auto& table = G::DataService()->StickerData();
  // The templates must be registered before the loop looks them up. The whole table is covered,
  // not one playground's share, and an id without a template is left out, so createSticker skips
  // it.
  Gameplay::StickerTemplates::Register(table);
  for (const Data::Sticker& data : table) {
    if (auto* prefab = Gameplay::StickerTemplates::Find(data.Id)) world._stickerPrefabs.push_back({prefab, data.Id});
  }
  world._stickerParent = &GameObject::Create("Stickers", &root).transform();
}

}  // namespace

void BuildPlaygroundWorld(Playground& screen, GameObject& canvas) {
  GameObject& root = screen.gameObject();
  auto& world = GameObject::Create("PlaygroundController", &root).AddComponent<PlaygroundController>();
  screen.PlaygroundController = &world;
  BuildCamera(screen, world, root);
  BuildGround(screen, root);
  BuildStickers(world, root);

  auto& effects = GameObject::Create("Effects", &root).AddComponent<Gameplay::Controllers::EffectController>();
  // One prefab is enough, as the controller creates a single kind of effect for silver and gold
  // alike.
  effects._effectPrefabs = {
      &Gameplay::EffectTemplates::Get<Gameplay::Components::Effect>(Gameplay::EffectTemplates::PlaygroundFish)};
  world._effectController = &effects;

  UI::FishPanel& fishPanel = UI::FishPanel::Make(canvas, {0, -FishPanelFromTop});
  auto& silverCounter = fishPanel.SilverFishValue->gameObject().AddComponent<UI::XNumberLabel>();
  silverCounter.Label = fishPanel.SilverFishValue;
  world._fishPanel = &fishPanel;

  // Registered once and then found again, so building the screen a second time reuses the
  // template.
  if (!Templates::Find(UnlockPanelTemplate)) Templates::Register(UnlockPanelTemplate, BuildUnlockPanel);
  world._unlockPanelPrefab = Templates::Find(UnlockPanelTemplate);
  world._canvasTransform = &RectTransform::Of(canvas);
}

void Playground::Build() {
  const auto [screen, canvas] = Qx::BuildScreen<Playground>();
  // Must come before the controls, which reach the fish panel through the controller set up here.
  BuildPlaygroundWorld(screen, canvas);
  AddPlaygroundControls(screen, canvas);
}

}  // namespace Scenes
