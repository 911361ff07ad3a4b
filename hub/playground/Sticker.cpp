/*
 * Runs one sticker: its look, its place, its drag and the fish it pays. Init copies the state from
 * the profile and lays the sticker out; the drag handlers then move it and call shake whenever it
 * has travelled far enough. A shake moves fish from the sticker's record to the player's balance
 * and tells the listener last. _remainFish is the live count, while _chunkBase stays fixed during
 * a drag and sets the size of each payment.
 */
#include "hub/playground/Sticker.h"

#include <algorithm>

#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "services/analytics/TrackingManager.h"

namespace Gameplay::Components {
namespace {

// The same id as PlaygroundController::TutorialStickerId; the two must change together.
constexpr int KivoStickerId = 11;
constexpr int TutorialStepOfKivo = 2;
constexpr int GoldFish = 2, SilverFish = 1;

// Limits x alone, and tests the pointer's ground point, not the sticker's centre.
bool InRange(const engine::Vec3& point) { return std::abs(point.x) <= Sticker::DragRange; }

}  // namespace

void Sticker::Init(const Data::Sticker& data, Profile::ProfileService::StickerFishPtr stickerFish) {
  auto& profile = *G::ProfileService();
  _data = data;
  _profileData = profile.GetUnlockStickerById(data.Id);
  _stickerFish = std::move(stickerFish);
  _remainFish = _stickerFish ? _stickerFish->RemainValue : 0;
  _chunkBase = _remainFish;
  _isUnlocked = profile.IsStickerUnlocked(data.Id);
  // Comes last, because it reads the ownership, the table data and the saved record set above.
  updateView();
}

void Sticker::updateView() {
  _currentSortingOrder = _lockState->sortingOrder + (_isUnlocked ? 1 : 0);
  _unlockState->sortingOrder = _currentSortingOrder;
  // Multiplies the current scale, so a second call would shrink the sticker again, to 0.81. Init
  // calls it once.
  transform().SetLocalScale(transform().localScale() * 0.9f);
  _lockState->gameObject().SetActive(!_isUnlocked);
  _unlockState->gameObject().SetActive(_isUnlocked);
  const float z = _isUnlocked ? 0 : 0.1f;
  // During this tutorial step the sticker stands at its table position even if a dragged one is
  // saved.
  const bool keepsDefault =
      _data.Id == KivoStickerId && G::ProfileService()->CurrentTutorialStep() == TutorialStepOfKivo;
  if (_isUnlocked && _profileData && _profileData->IsUpdatePosition && !keepsDefault) {
    transform().SetLocalPosition({_profileData->PositionX, _profileData->PositionY, z});
  } else {
    transform().SetLocalPosition({_data.Position.x, _data.Position.y, z});
  }
}

void Sticker::OnItemDragStart(const CameraEvent& evt) {
  if (!_isUnlocked || !InRange(evt.point)) return;
  _isBeginDrag = true;
  _unlockState->sortingOrder = DraggedSortingOrder;
  // Keeps the grab offset so the sticker does not jump to the pointer: held at 3 by a pointer at
  // 2.5, it goes to 4.5 when the pointer reaches 4.
  _deltaDistance = transform().position() - evt.point;
  _oldPosition = transform().position();
  if (_stickerFish) _chunkBase = _stickerFish->RemainValue;
}

void Sticker::OnItemDrag(const CameraEvent& evt) {
  if (!_isUnlocked) return;
  if (!InRange(evt.point)) {
    _unlockState->sortingOrder = _currentSortingOrder;
    return;
  }
  const engine::Vec3 position = evt.point + _deltaDistance;
  transform().SetPosition(position);
  // Measured from the last shake, not the last event. After a shake at x 1.3, a level move back
  // must pass below 0.1 to shake again.
  if (engine::Vec3::Distance(position, _oldPosition) <= ShakeDistance) return;
  const int direction = position.x >= _oldPosition.x ? 1 : 0;
  _oldPosition = position;
  shake(direction);
}

void Sticker::OnItemDragStop(const CameraEvent& /*evt*/) {
  if (!_isUnlocked) return;
  _unlockState->sortingOrder = _currentSortingOrder;
  // Also stores a freshly rolled amount when the drag never shook. An emptied record is skipped,
  // since shake has already removed it.
  if (_remainFish >= 1 && _stickerFish) {
    _stickerFish->RemainValue = _remainFish;
    G::ProfileService()->UpdateStickerFish(_stickerFish);
  }
}

void Sticker::shake(int direction) {
  if (!_stickerFish || !_stickerFish->Enabled) return;
  auto& profile = *G::ProfileService();
  const int divisor = _stickerFish->CurrencyType == GoldFish ? 1 : 5;
  // A silver base of 123 pays 24 five times, then the last 3. A base below 5 is paid whole, and
  // gold goes in one shake.
  const int chunk = _chunkBase >= divisor ? _chunkBase / divisor : _chunkBase;
  const int amount = std::min(chunk, _remainFish);
  _remainFish -= amount;
  _stickerFish->Enabled = _remainFish > 0;
  // Handed back at once, with a fresh roll, so that a save made mid-drag cannot pay these fish a second time.
  if (_remainFish <= 0) {
    profile.RemoveStickerFish(_data.Id);
  } else {
    _stickerFish->RemainValue = _remainFish;
    profile.UpdateStickerFish(_stickerFish);
  }
  if (_stickerFish->CurrencyType == SilverFish) {
    profile.AddSilver(amount);
    Utils::TrackingManager::TrackResourceEarn("shake_kivo_sticker", "scr_playground", 0, amount);
  } else {
    profile.AddGold(amount);
  }
  OnShake(*this, direction);
}

}  // namespace Gameplay::Components
