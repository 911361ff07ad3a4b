/*
 * Maps points between world, screen and viewport, working everything out on each call from the
 * screen's size, the object's position and orthographicSize.
 */
#include "platform/render/Camera.h"

#include "platform/core/ActiveList.h"
#include "platform/core/Transform.h"
#include "platform/device/Screen.h"

namespace engine {

Camera* Camera::main() { return ActiveList<Camera>::First(); }
void Camera::OnEnable() { ActiveList<Camera>::Add(this); }
void Camera::OnDisable() { ActiveList<Camera>::Remove(this); }

float Camera::aspect() const { return Screen::size().x / Screen::size().y; }

Affine Camera::worldToScreen() const {
  // At a size of 5, a screen 1000 pixels high gives 1000 / 10 = 100 pixels per world unit, across
  // as well as up.
  const float scale = Screen::size().y / (2 * orthographicSize);
  return Affine::TRS(Screen::size() / 2 - transform().position().xy() * scale, 0, {scale, scale});
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
  return {screen.x / Screen::size().x, screen.y / Screen::size().y};
}

Vec3 Camera::ViewportToWorldPoint(Vec2 viewport) const { return ScreenToWorldPoint(viewport * Screen::size()); }

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  // Starts at the camera's own depth, not on the plane z = 0.
  return {{ScreenToWorldPoint(screen).xy(), transform().position().z}, {0, 0, 1}};
}

}  // namespace engine
