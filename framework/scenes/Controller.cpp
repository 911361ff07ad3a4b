/*
 * Shows and hides a controller through its animation; without one, SceneManager is told at once
 * that the step is done.
 */
#include "framework/scenes/Controller.h"

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/animations/SceneAnimation.h"

namespace Qx {

void Controller::Show(bool hasAnimation) { Animation ? Animation->Show(hasAnimation) : SceneManager::OnShown(*this); }

void Controller::Hide(bool hasAnimation) { Animation ? Animation->Hide(hasAnimation) : SceneManager::OnHidden(*this); }

void Controller::HideBeforeShowing() {
  // Without an animation there is nothing to prepare.
  if (Animation) Animation->HideBeforeShowing();
}

}  // namespace Qx
