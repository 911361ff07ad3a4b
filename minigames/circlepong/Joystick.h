#pragma once
#include "minigames/circlepong/InputController.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

namespace MiniGames::CirclePong {

// A finger drag that points the paddle's pivot at the finger's angle around this object's origin. The drag must
// begin inside the holder's area; it then steers whether or not play runs, until the first finger lifts.
class Joystick : public engine::Component {
 public:
  engine::Handle<InputController> inputController;
  engine::Handle<engine::Transform> Platform;
  engine::Handle<engine::Transform> Holder;
  engine::Rect HolderArea;  // in Holder's space; the lower edges are inside it, the upper ones not

  bool IsDrag() const { return isDrag; }
  // The pivot's angle for a finger at `local`, in the joystick's space: its angle in [0, 360), plus 90.
  static float PlatformAngle(engine::Vec2 local);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void onTouchBegan(engine::Vec3 world);
  void onTouchMoved(engine::Vec3 world);
  void onTouchEnded(engine::Vec3 world);

  bool isDrag = false;
};

}  // namespace MiniGames::CirclePong
