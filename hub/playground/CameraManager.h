#pragma once
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"

namespace Gameplay::Components {
class Sticker;
}

namespace Gameplay::Controllers {

// Turns the pointer on the playground into sticker taps and drags and ground taps, and pans the camera sideways
// with inertia. It has no frame step of its own: the world controller calls InternalUpdate, so input is read
// only while a playground is up. Steps and inertia are world units a frame, not a second.
class CameraManager : public engine::Component {
 public:
  struct CameraEvent {
    engine::Vec3 point;                      // on the ground; zero for a sticker tap
    Components::Sticker* sticker = nullptr;  // good for the frame the event is raised in
  };
  using Handler = engine::Event<const CameraEvent&>;
  enum class CameraState { NONE, SCENE_PAN };
  enum class RaycastTarget { BASE_ITEM, GROUND };

  static constexpr float minimumMoveDistanceForItemMove = 0.1f;
  static constexpr float PanStartDistance = 0.3f;
  static constexpr float MaxPanVelocity = 0.5f;
  static constexpr float MinPanVelocity = 0.05f;

  // The manager of the current playground, or null.
  static CameraManager* instance();

  engine::Vec3 positiveInfinityVector{-9999, -9999, 9999};
  Handler OnItemTap, OnItemDragStart, OnItemDrag, OnItemDragStop, OnTapGround, OnMoveCamera;
  engine::Handle<engine::Camera> MainCamera;
  engine::Handle<engine::EventSystem> EventSys;
  engine::Handle<engine::Transform> CameraTarget;  // what a pan moves; the camera follows it
  float LimitCameraPositionX = 0;                  // the scene's; Setup adds what the screen's shape allows
  CameraState State = CameraState::NONE;
  bool BlockPan = false;  // no pan and no glide; drags still work

  void Init() { State = CameraState::NONE; }
  void Setup();
  void InternalUpdate();

  engine::Vec3 panVelocity() const { return _panVelocity; }
  bool isPanning() const { return _isPanningScene; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool isMiss(engine::Vec3 point) const { return point == positiveInfinityVector; }
  bool isOnScreen(engine::Vec2 screen) const;
  Components::Sticker* tryGetRaycastHitBaseItem(engine::Vec2 screen) const;
  engine::Vec3 tryGetRaycastHitBaseGround(engine::Vec2 screen) const;
  bool isPointerOverUi() const;

  void updateItemTap();
  void updateItemDrag();
  void updateGroundTap();
  void sampleTouches();
  void updatePan();
  void onScenePan(engine::Vec3 point);
  void updatePanInertia();

  engine::LayerMask _layerMaskBaseItemCollider, _layerMaskGroundCollider;
  engine::Vec3 _tapItemStartPos = positiveInfinityVector;
  engine::Vec3 _tapGroundStartPosition;
  bool _isTappedBaseItem = false;
  bool _isDraggingBaseItem = false;
  bool _isPanningScene = false;
  engine::Handle<engine::Component> _selectedBaseItem;
  engine::Handle<engine::Component> _tapStartRaycastedItem;
  bool _isDragItemStarted = false;
  bool _isPanningSceneStarted = false;
  engine::Vec3 _panVelocity;
  int _previousTouchCount = 0;
  bool _touchCountChanged = false;
  engine::Vec2 _touchPosition;
  bool _canPan = false;
  engine::Vec3 _previousPanPoint;
};

}  // namespace Gameplay::Controllers
