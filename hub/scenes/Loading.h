#pragma once
#include "framework/scenes/Controller.h"
#include "platform/anim/Tween.h"

namespace Scenes {

// The overlay that Qx::SceneManager::Loading switches on and off.
class Loading : public Qx::Controller {
 public:
  static void Build();

  engine::Handle<engine::Transform> _image;

  std::string SceneName() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override { _tw.Kill(true); }

 private:
  engine::Tween _tw;
};

}  // namespace Scenes
