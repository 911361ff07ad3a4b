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
