/*
 * Lays out a playground's stickers and answers the camera's tap and drag events. Init creates the
 * stickers and subscribes to the CameraManager; Update then drives that manager, and its events
 * come back into the handlers here. A drag is passed on to the sticker it began on, whose shake
 * pays the profile and calls back through OnShake, so this class adds the sound, the flying fish
 * and the counter refresh. The dragged sticker and the open hint are held in handles that are
 * empty when there is none.
 */
#include "hub/playground/PlaygroundController.h"

#include <algorithm>

#include "data/DataService.h"
#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "framework/utils/MathHelper.h"
#include "framework/utils/XRandom.h"
#include "hub/effects/GenerateFishEffect2.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Gameplay::Controllers {
namespace {

using engine::Vec3;

constexpr float FishSpeed = 12;
constexpr float FishDelay = 0.1f;

}  // namespace

void PlaygroundController::Update() {
  if (CameraManager* camera = CameraManager::instance()) camera->InternalUpdate();
}

// Needs the camera manager and the fish panel in place, so it runs after the world is built. The
// fish records are prepared before the loop because createSticker reads them for each sticker.
void PlaygroundController::Init(int playgroundId) {
  auto& profile = *G::ProfileService();
  FishPanel().Init();
  profile.HasPassTutorial() ? profile.ResetStickerFishIfAny() : profile.AddStickerFishForTutorial();
  _playgroundId = playgroundId;
  for (const Data::Sticker& data : G::DataService()->GetListStickerByPlaygroundId(playgroundId)) createSticker(data);

  CameraManager& camera = *CameraManager::instance();
  camera.State = CameraManager::CameraState::NONE;
  camera.Setup();
  camera.OnTapGround.Add({this, &PlaygroundController::onTapGround});
  // Panning shares the ground tap's handler: the hint is placed once in canvas coordinates and
  // would stay behind while its sticker moves away under the camera.
  camera.OnMoveCamera.Add({this, &PlaygroundController::onTapGround});
  camera.OnItemTap.Add({this, &PlaygroundController::onStickerTap});
  camera.OnItemDragStart.Add({this, &PlaygroundController::onStickerDragStart});
  camera.OnItemDrag.Add({this, &PlaygroundController::onItemDrag});
  camera.OnItemDragStop.Add({this, &PlaygroundController::onItemDragStop});
}

void PlaygroundController::createSticker(const Data::Sticker& data) {
  const auto info = std::ranges::find(_stickerPrefabs, data.Id, &StickerPrefabInfo::Id);
  if (info == _stickerPrefabs.end() || !info->Prefab) return;
  auto& sticker = engine::Instantiate(*info->Prefab, &_stickerParent->gameObject());

  auto fish = G::ProfileService()->GetStickerFishById(data.Id);
  if (fish) {
    // Rolled again at every visit until a drag stores it.
    if (fish->RemainValue == -1) {
      // A new silver record (currency type 1, as in Sticker.cpp) takes the place of the one whose
      // -1 means "not rolled yet". It has to be enabled, since Sticker::shake pays nothing from a
      // disabled record.
      fish = std::make_shared<Profile::ProfileData::StickerFish>(data.Id, 1, calculateGenerateFish());
      fish->Enabled = true;
    }
    // A sticker without fish returns early from its shake, so it needs no listener.
    sticker.OnShake = {this, &PlaygroundController::onStickerShake};
  }
  if (data.Id == TutorialStickerId) _tutorialSticker = &sticker;
  sticker.Init(data, std::move(fish));
  _stickers.emplace_back(&sticker);
}

int PlaygroundController::calculateGenerateFish() {
  // Gives 80 to 150 fish: a draw of 12.34 becomes 0.1234, then 123.4, and is rounded to 123.
  return Utils::MathHelper::RoundToInt(Utils::XRandom::Range(8.0f, 15.0f) / 100 * 1000);
}

void PlaygroundController::closeUnlockPanel() {
  if (_currentUnlockPanel) engine::Destroy(_currentUnlockPanel.get());
  _currentUnlockPanel = nullptr;
}

void PlaygroundController::onTapGround(const CameraEvent& /*evt*/) { closeUnlockPanel(); }

// Keeps at most one hint open by closing the old one first. A tap on an owned sticker therefore
// just closes the hint, and during the tutorial taps do nothing.
void PlaygroundController::onStickerTap(const CameraEvent& evt) {
  if (!G::ProfileService()->HasPassTutorial() || !evt.sticker) return;
  closeUnlockPanel();
  if (evt.sticker->IsUnlocked()) return;

  engine::GameObject& panel = engine::Instantiate(*_unlockPanelPrefab, &_canvasTransform->gameObject());
  if (auto* name = panel.Find("Name")) {
    if (auto* text = name->GetComponent<engine::Text>()) text->text = evt.sticker->data().Name;
  }
  const engine::Vec2 viewport = engine::Camera::main()->WorldToViewportPoint(evt.sticker->transform().position());
  const engine::Vec2 size = _canvasTransform->rect().size();
  // Viewport coordinates run from 0 to 1 across the screen, so subtracting 0.5 measures from the
  // canvas centre. On a canvas 1080 wide, a sticker at viewport x 0.9 gives 0.4 * 1080 + 70 = 502.
  Vec3 position((viewport.x - 0.5f) * size.x + 70, (viewport.y - 0.5f) * size.y + 200, 0);
  // Kept whole on the screen: beside a sticker near the edge it would be cut off and unreadable.
  const engine::Vec2 room = (size - panel.transform().rect().size()) / 2;
  // For a panel 460 wide on that canvas room.x is 310, so 502 becomes 310. std::clamp requires its
  // lower bound not to exceed the upper one, so the canvas must be at least as large as the panel.
  position.x = std::clamp(position.x, -room.x, room.x);
  position.y = std::clamp(position.y, -room.y, room.y);
  panel.transform().SetLocalPosition(position);
  panel.transform().SetLocalScale(Vec3::One());
  panel.SetAsFirstSibling();
  _currentUnlockPanel = &panel;
}

void PlaygroundController::onStickerDragStart(const CameraEvent& evt) {
  // Stored for a locked sticker too, which refuses the drag itself; a null one clears the handle,
  // and the later drag events are then ignored.
  _currentDraggingSticker = evt.sticker;
  if (evt.sticker) evt.sticker->OnItemDragStart(evt);
}

void PlaygroundController::onItemDrag(const CameraEvent& evt) {
  if (_currentDraggingSticker) _currentDraggingSticker->OnItemDrag(evt);
}

void PlaygroundController::onItemDragStop(const CameraEvent& evt) {
  if (!_currentDraggingSticker) return;
  Components::Sticker& sticker = *_currentDraggingSticker;
  sticker.OnItemDragStop(evt);
  if (sticker.IsUnlocked() && sticker.ProfileData()) {
    // Saved in local coordinates, the same space in which Sticker::updateView restores it.
    G::ProfileService()->UpdateStickerPosition(sticker.ProfileData()->Id, sticker.GetCurrentPosition());
  }
  _currentDraggingSticker = nullptr;
  _isCompleteDrag = true;
}

void PlaygroundController::onStickerShake(Components::Sticker& sticker, int direction) {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::StickerShakePlayground);
  // Gold fish fly as the same silver fish.
  auto& fish =
      _effectController->CreateEffect<Components::GenerateFishEffect2>(Components::Effect::Type::GENERATE_SILVER_FISH);
  const Vec3 from = sticker.transform().position();
  fish.transform().SetPosition(from);
  fish.OnComplete.Add({this, &PlaygroundController::onFishCollected});
  // The sideways offset is relative but the height is fixed: from (2, 3) with direction 1 the fish
  // heads for (7, -15, 0).
  fish.Play(FishSpeed, from, {from.x + (direction == 1 ? 5.0f : -5.0f), -15, 0}, FishDelay);
}

// Runs when a fish effect completes. Sticker::shake has already paid the profile, so the panel
// merely catches up here. The flag is one half of IsCompleteDrag; the other is set when a drag
// stops.
void PlaygroundController::onFishCollected() {
  FishPanel().RefreshData();
  _isCollectedCoin = true;
}

// Moves the camera's parent rather than the camera, whose own offset stays as built. The move ends
// 1.7 seconds after the call, delay included.
void PlaygroundController::MoveToSticker() {
  engine::Tweens::LocalMove(*_cameraTarget, {-0.78f, 0, 0}, 1.5f).SetDelay(0.2f).SetEase(engine::Ease::InOutCubic);
}

void PlaygroundController::MoveToSecondSticker() {
  engine::Tweens::LocalMove(*_cameraTarget, {-4.34f, 0, 0}, 1).SetDelay(0.2f).SetEase(engine::Ease::InOutCubic);
}

void PlaygroundController::BlockCameraMove() { CameraManager::instance()->BlockPan = true; }
void PlaygroundController::UnlockCameraMove() { CameraManager::instance()->BlockPan = false; }

}  // namespace Gameplay::Controllers
