#pragma once
#include "framework/scenes/Controller.h"
#include "framework/scenes/SceneManager.h"

namespace Qx {

// Plays a screen's show and hide and reports their ends. Without animation a variant jumps to the end pose and
// reports at once, as this base always does.
class SceneAnimation : public engine::Component {
 public:
  engine::Handle<Controller> target;

  // For scene builders: makes the screen and this animation each other's.
  void Animate(Controller& screen) {
    target = &screen;
    screen.Animation = this;
  }

  // The pose to hold until an animated show begins.
  virtual void HideBeforeShowing() {}
  virtual void Show(bool /*hasAnimation*/) { OnShown(); }
  virtual void Hide(bool /*hasAnimation*/) { OnHidden(); }

  void OnShown() { SceneManager::OnShown(*target); }
  void OnHidden() { SceneManager::OnHidden(*target); }

 protected:
  static float AnimationTimeOr(float fallback) {
    return SceneManager::SceneAnimationTime() > 0 ? SceneManager::SceneAnimationTime() : fallback;
  }
};

}  // namespace Qx
