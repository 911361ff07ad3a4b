/*
 * Turns each frame's pointer and touch state into sticker and ground events, and moves the camera
 * target sideways. Screen positions become stickers or ground points through raycasts on two
 * separate layers. One call of InternalUpdate() runs the steps in a fixed order: sticker tap,
 * sticker drag, ground tap, touch sampling, pan. The steps share flags, and the tap steps rely on
 * the pan flags still being those of the frame before. Setup() has to run first, because it fills
 * the layer masks.
 */
#include "hub/playground/CameraManager.h"

#include "framework/startup/C.h"
#include "framework/utils/EngineHelper.h"
#include "hub/playground/Sticker.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"

namespace Gameplay::Controllers {
namespace {

using engine::Input;
using engine::Vec2;
using engine::Vec3;

constexpr float RayLength = 1000;

struct Current {
  engine::Handle<CameraManager> manager;
};

Components::Sticker* AsSticker(const engine::Handle<engine::Component>& item) {
  // The unchecked cast holds because the handle is filled only from a raycast that returned a
  // Sticker; null stays null.
  return static_cast<Components::Sticker*>(item.get());
}

}  // namespace

CameraManager* CameraManager::instance() { return engine::Shared<Current>().manager.get(); }

void CameraManager::Awake() {
  auto& current = engine::Shared<Current>().manager;
  // The newest manager wins: an older one still registered is destroyed before this one takes its
  // place.
  if (current && current.get() != this) engine::DestroyImmediate(current.get());
  current = this;
}

void CameraManager::OnDestroy() {
  auto& current = engine::Shared<Current>().manager;
  // A manager that has already been replaced must not wipe the entry of its successor.
  if (current.get() == this) current = nullptr;
}

void CameraManager::Setup() {
  _layerMaskBaseItemCollider = {C::LayerPhysicMark::Sticker};
  _layerMaskGroundCollider = {C::LayerPhysicMark::Ground};
  if (Utils::EngineHelper::IsIpad()) {
    // Added to the scene's own limit, not assigned, so Setup() is meant to run once for each
    // limit: 5 becomes 7 on an iPad, and a second call would make it 9.
    LimitCameraPositionX += 2;
  } else if (Utils::EngineHelper::IsSpecialResolution()) {
    LimitCameraPositionX += 3.55f;
  } else {
    LimitCameraPositionX += 2.7f;
  }
}

bool CameraManager::isOnScreen(Vec2 screen) const {
  return screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(engine::Screen::width()) &&
         screen.y < static_cast<float>(engine::Screen::height());
}

Components::Sticker* CameraManager::tryGetRaycastHitBaseItem(Vec2 screen) const {
  if (!isOnScreen(screen)) return nullptr;
  const auto hit =
      engine::Physics::Raycast(MainCamera->ScreenPointToRay(screen), RayLength, _layerMaskBaseItemCollider);
  // Null covers three cases: a point off the screen, no hit, and a collider whose object has no
  // Sticker.
  return hit ? hit->collider->GetComponent<Components::Sticker>() : nullptr;
}

Vec3 CameraManager::tryGetRaycastHitBaseGround(Vec2 screen) const {
  // A miss is reported as this marker value. isMiss() compares for exact equality, so the marker
  // has to be returned unchanged.
  if (!isOnScreen(screen)) return positiveInfinityVector;
  const auto hit = engine::Physics::Raycast(MainCamera->ScreenPointToRay(screen), RayLength, _layerMaskGroundCollider);
  return hit ? hit->point : positiveInfinityVector;
}

// The mouse and the first finger are one pointer in the engine, so one question covers both. Asked of the
// interface as a whole: a scene switch hands the screen's event system on to the next scene.
bool CameraManager::isPointerOverUi() const {
  // A drag already under way ignores the interface. Otherwise a sticker carried over a button
  // would stop following, and a release there would never reach the code that ends the drag.
  return !_isDraggingBaseItem && engine::EventSystem::IsPointerOverGameObject();
}

void CameraManager::InternalUpdate() {
  // Asking the interface walks everything drawn, so it is asked only when the answer can change something: with
  // no pointer and no glide the steps below have nothing to do.
  const bool idle = !Input::GetPointer() && !Input::GetPointerUp() && Input::touches().empty() && _panVelocity == Vec3();
  if (!idle && isPointerOverUi()) return;
  // updatePan() comes last because it clears the pan flags. On the release that ends a pan, the
  // tap steps still see them set, so no tap is raised.
  updateItemTap();
  updateItemDrag();
  updateGroundTap();
  sampleTouches();
  updatePan();
}

// Decided at the release alone: a press that ends on a sticker without a drag or a pan taps that sticker.
void CameraManager::updateItemTap() {
  if (!Input::GetPointerUp() || _isPanningSceneStarted || _isPanningScene || _isDraggingBaseItem) return;
  Components::Sticker* sticker = tryGetRaycastHitBaseItem(Input::pointerPosition());
  // Written before updateGroundTap() runs in the same frame, which stays silent when this release
  // hit a sticker.
  _isTappedBaseItem = sticker != nullptr;
  _selectedBaseItem = sticker;
  if (sticker) OnItemTap.Raise({{}, sticker});
}

void CameraManager::updateItemDrag() {
  if (_isPanningSceneStarted || _isPanningScene) return;
  if (Input::GetPointerDown()) {
    // The drag is measured along the ground under the pointer, so the press needs a ground point
    // as well as a sticker; without either, no drag starts.
    _tapItemStartPos = tryGetRaycastHitBaseGround(Input::pointerPosition());
    _tapStartRaycastedItem = tryGetRaycastHitBaseItem(Input::pointerPosition());
    _isDraggingBaseItem = _isDragItemStarted = false;
  }
  if (Input::GetPointer() && !isMiss(_tapItemStartPos) && _tapStartRaycastedItem) {
    const Vec3 point = tryGetRaycastHitBaseGround(Input::pointerPosition());
    // Measured from the press, so a pointer back near it raises nothing.
    if (!isMiss(point) && Vec3::Distance(point, _tapItemStartPos) >= minimumMoveDistanceForItemMove) {
      const CameraEvent event{point, AsSticker(_tapStartRaycastedItem)};
      // The exchange sets the flag and returns its old value, so the start is raised once per
      // drag, just before the first drag event and with the same point.
      if (!std::exchange(_isDragItemStarted, true)) OnItemDragStart.Raise(event);
      _isDraggingBaseItem = true;
      OnItemDrag.Raise(event);
    }
  }
  if (Input::GetPointerUp()) {
    _tapItemStartPos = positiveInfinityVector;
    if (_isDragItemStarted) {
      _isDraggingBaseItem = _isDragItemStarted = false;
      // The stop event is empty, with a zero point and no sticker, so a listener has to remember
      // what was being dragged.
      OnItemDragStop.Raise({});
    }
  }
}

void CameraManager::updateGroundTap() {
  if (!Input::GetPointerUp() || _isTappedBaseItem || _isDraggingBaseItem || _isPanningScene || _isPanningSceneStarted) {
    return;
  }
  const Vec3 point = tryGetRaycastHitBaseGround(Input::pointerPosition());
  if (!isMiss(point)) OnTapGround.Raise({point, nullptr});
}

void CameraManager::sampleTouches() {
  _touchCountChanged = false;
  const auto touches = Input::touches();
  int count = 0;
  if (!touches.empty()) {
    if (touches[0].phase == engine::TouchPhase::Ended || touches[0].phase == engine::TouchPhase::Canceled) {
      // When the first finger lifts, panning ends even if others are still down. With the count
      // back at 0, a remaining finger counts as a change in the next frame and sets a new anchor.
      _canPan = false;
      _previousTouchCount = 0;
      return;
    }
    count = static_cast<int>(touches.size());
  } else {
    // With no touches, a pressed mouse counts as one finger.
    count = Input::GetPointerDown() || Input::GetPointer() ? 1 : 0;
  }
  if (count != 0 && count != _previousTouchCount) _touchCountChanged = true;
  if (touches.empty()) {
    _touchPosition = Input::pointerPosition();
  } else if (count == 1) {
    _touchPosition = touches[0].position;
    _canPan = true;
    _previousTouchCount = 1;
    return;
  } else {
    // Two fingers pan by their midpoint: x 100 and 300 give 200. Further fingers change only the
    // count.
    _touchPosition = (touches[0].position + touches[1].position) / 2;
  }
  _canPan = count > 0;
  _previousTouchCount = count;
}

void CameraManager::updatePan() {
  if (BlockPan || _isDraggingBaseItem) return;
  if (_touchCountChanged) _tapGroundStartPosition = tryGetRaycastHitBaseGround(_touchPosition);
  if (_canPan) {
    const Vec3 point = tryGetRaycastHitBaseGround(_touchPosition);
    // Off the ground there is nothing to measure against, so this frame neither pans nor glides.
    if (Vec3::Distance(point, positiveInfinityVector) < 1) return;
    // A finger put down or lifted re-anchors the pan, so the camera does not jump.
    if (_touchCountChanged) _previousPanPoint = point;
    if (!_isPanningSceneStarted) {
      if (Vec3::Distance(point, _tapGroundStartPosition) <= PanStartDistance) {
        // Until the finger has moved more than 0.3 units, the glide left from an earlier pan runs
        // on.
        if (!_isPanningScene) updatePanInertia();
        return;
      }
      _isPanningSceneStarted = true;
      // Anchored where the threshold was crossed, not where the finger went down, so the first
      // step is zero and the camera does not jump by the 0.3 units.
      _previousPanPoint = point;
    }
    _isPanningScene = true;
    onScenePan(point);
  } else {
    _isPanningScene = _isPanningSceneStarted = false;
  }
  if (!_isPanningScene) updatePanInertia();
}

void CameraManager::onScenePan(Vec3 point) {
  // The camera moves against the finger. With the anchor at x 2 and the finger now over 1.6, the
  // target moves by +0.4, which brings the anchored ground back under the finger. That is why the
  // anchor is not moved on here.
  const Vec3 delta = _previousPanPoint - point;
  Vec3 position = CameraTarget->localPosition();
  // Only x is applied. The clamp needs a limit that is not negative, or its bounds would be
  // reversed.
  position.x = std::clamp(position.x + delta.x, -LimitCameraPositionX, LimitCameraPositionX);
  CameraTarget->SetLocalPosition(position);
  _panVelocity = delta;
  if (_panVelocity.Magnitude() > MaxPanVelocity)
    _panVelocity = _panVelocity * (MaxPanVelocity / _panVelocity.Magnitude());
  OnMoveCamera.Raise({point, nullptr});
}

void CameraManager::updatePanInertia() {
  // The fade below only approaches zero. This cut-off ends it, and InternalUpdate() needs an exact
  // zero to treat the frame as idle.
  if (_panVelocity.Magnitude() < MinPanVelocity) _panVelocity = {};
  if (_panVelocity == Vec3()) return;
  // At 60 frames a second the factor is 2 / 60, so a speed of 0.5 drops to about 0.483 in one
  // frame.
  _panVelocity = engine::Lerp(_panVelocity, Vec3(), 2 * engine::Time::deltaTime());
  Vec3 position = CameraTarget->localPosition();
  position.x = std::clamp(position.x + _panVelocity.x, -LimitCameraPositionX, LimitCameraPositionX);
  CameraTarget->SetLocalPosition(position);
}

}  // namespace Gameplay::Controllers
