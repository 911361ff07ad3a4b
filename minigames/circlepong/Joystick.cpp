/*
 * Turns the touch events into a rotation of the paddle's pivot. A touch that begins in the
 * holder's area sets isDrag, moves then steer while it is set, and the end clears it. Awake and
 * OnDestroy add and remove the same three handlers.
 */
#include "minigames/circlepong/Joystick.h"

#include <cmath>

#include "minigames/circlepong/Ball.h"

namespace MiniGames::CirclePong {

using engine::Vec3;

void Joystick::Awake() {
  isDrag = false;
  if (!inputController) return;
  inputController->OnTouchBegan.Add({this, &Joystick::onTouchBegan});
  inputController->OnTouchMoved.Add({this, &Joystick::onTouchMoved});
  inputController->OnTouchEnded.Add({this, &Joystick::onTouchEnded});
}

void Joystick::OnDestroy() {
  if (!inputController) return;
  inputController->OnTouchBegan.Remove({this, &Joystick::onTouchBegan});
  inputController->OnTouchMoved.Remove({this, &Joystick::onTouchMoved});
  inputController->OnTouchEnded.Remove({this, &Joystick::onTouchEnded});
}

// A finger straight below, at (0, -3), gives -90, then 270, and returns 360, which leaves the
// paddle at its built place under the pivot. A finger to the right gives 0 and returns 90.
float Joystick::PlatformAngle(engine::Vec2 local) {
  const engine::Vec2 d = UnitOrZero(local);
  float degrees = std::atan2(d.y, d.x) * engine::Rad2Deg;
  if (degrees < 0) degrees += 360;
  // A tiny negative angle plus 360 can round to exactly 360 in a float; this brings it back to 0.
  if (degrees >= 360) degrees -= 360;
  return degrees + 90;
}

void Joystick::onTouchBegan(Vec3 world) {
  if (!Holder) return;
  if (HolderArea.Contains(Holder->InverseTransformPoint(world).xy())) isDrag = true;
}

void Joystick::onTouchMoved(Vec3 world) {
  if (!isDrag || !Platform) return;
  Platform->SetLocalRotation(PlatformAngle(transform().InverseTransformPoint(world).xy()));
}

void Joystick::onTouchEnded(Vec3 /*world*/) { isDrag = false; }

}  // namespace MiniGames::CirclePong
