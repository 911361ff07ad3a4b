#pragma once
#include "data/Sticker.h"
#include "hub/playground/CameraManager.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/ProfileService.h"

namespace Gameplay::Components {

// One sticker on the ground: a dark picture until the player owns it, then a figure that can be dragged and
// shaken for the fish it carries.
class Sticker : public engine::Component {
 public:
  using CameraEvent = Controllers::CameraManager::CameraEvent;
  static constexpr float DragRange = 11;        // the ground point of a drag stays within plus and minus this
  static constexpr float ShakeDistance = 1.2f;  // a move longer than this from the last shake shakes again
  static constexpr int DraggedSortingOrder = 1000;

  // After each paying shake, with the direction: 1 toward +x, 0 toward -x.
  engine::Delegate<Sticker&, int> OnShake;
  engine::Handle<engine::SpriteRenderer> _lockState;
  engine::Handle<engine::SkeletonRenderer> _unlockState;

  void Init(const Data::Sticker& data, Profile::ProfileService::StickerFishPtr stickerFish);
  engine::Vec3 GetCurrentPosition() const { return transform().localPosition(); }
  bool IsBeginDrag() const { return _isBeginDrag; }
  void OnItemDragStart(const CameraEvent& evt);
  void OnItemDrag(const CameraEvent& evt);
  void OnItemDragStop(const CameraEvent& evt);

  const Data::Sticker& data() const { return _data; }
  const Profile::ProfileService::StickerPtr& ProfileData() const { return _profileData; }
  const Profile::ProfileService::StickerFishPtr& StickerFish() const { return _stickerFish; }
  bool IsUnlocked() const { return _isUnlocked; }
  engine::GameObject& UnlockState() const { return _unlockState->gameObject(); }
  int remainFish() const { return _remainFish; }

 private:
  void updateView();
  void shake(int direction);

  int _currentSortingOrder = 0;
  bool _isUnlocked = false;
  Profile::ProfileService::StickerFishPtr _stickerFish;
  Data::Sticker _data;
  Profile::ProfileService::StickerPtr _profileData;
  int _remainFish = 0;
  bool _isBeginDrag = false;  // never reset: the tutorial waits for it
  engine::Vec3 _deltaDistance;
  engine::Vec3 _oldPosition;
  // What the sticker held when the drag began: each shake of one drag pays a fifth of it, even though every
  // shake hands the smaller remainder back to the profile at once.
  int _chunkBase = 0;
};

}  // namespace Gameplay::Components
