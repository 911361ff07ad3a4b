#pragma once
#include <string>

#include "framework/scenes/SceneData.h"
#include "platform/core/Component.h"

namespace Qx {

class ControllerSupporter;
class SceneAnimation;

class IController {
 public:
  virtual ~IController() = default;
  // Exactly the name the scene is registered and opened with.
  virtual std::string SceneName() const = 0;
};

// The logic of one screen or popup, on the root object of its scene.
//
// The order its callbacks come in, as tests/framework/scenes/ScreenCallbackOrder_test.cpp measures it:
// - Opened as a scene: Awake, OnEnable, OnActive, OnFocus(true), Start (next frame), OnShown (when the fade-in
//   ends). Left for another scene: OnFocus(false), OnDisable, OnHidden, then OnDestroy when the old scene unloads.
// - A view or popup, the first time: Awake, OnEnable, OnActive, OnFocus(true), then with a show animation Start
//   and OnShown (after the animation), without one OnShown at once and Start next frame. The screen below gets
//   OnFocus(false) first. Opened again: OnEnable, OnActive, OnFocus(true), OnShown (no second Awake or Start).
// - Closed: OnFocus(false), OnDisable, OnHidden (it is inactive by then), and the screen below OnFocus(true).
// - Under a full-screen view: OnFocus(false), OnDisable, OnHidden once the view is shown; when the view closes,
//   OnEnable, OnFocus(true), OnShown.
// So OnActive is the place to build from the record, and anything Start or Update needs must not wait for
// OnShown. tests/support/Screens.h steps a test host until all of this has settled.
class Controller : public engine::Component, public IController {
 public:
  engine::Handle<ControllerSupporter> Supporter;
  engine::Handle<SceneAnimation> Animation;  // none: shows and hides at once

  const Qx::SceneData& SceneData() const { return m_SceneData; }
  void SetSceneData(Qx::SceneData sceneData) { m_SceneData = std::move(sceneData); }

  // On every open, before it can be seen. The data may be null.
  virtual void OnActive(const DataPtr& /*data*/) {}
  virtual void OnFocus(bool /*isFocus*/) {}
  // Runs again each time a full-screen view above it closes.
  virtual void OnShown() {}
  virtual void OnHidden() {}
  virtual void OnKeyBack() {}
  virtual void OnAnySceneLoaded(Controller& /*controller*/) {}
  virtual void OnAnySceneActivated(Controller& /*controller*/) {}

  virtual void Show(bool hasAnimation);
  virtual void Hide(bool hasAnimation);
  void HideBeforeShowing();

 private:
  Qx::SceneData m_SceneData;
};

}  // namespace Qx
