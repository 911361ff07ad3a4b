#pragma once
#include "framework/scenes/SceneTransition.h"
#include "platform/ui/Image.h"

namespace Qx {

// What the fade clips animate and call.
class SceneTransitionEventTrigger : public engine::Component {
 public:
  float alpha = 0;
  engine::Handle<SceneTransition> target;
  engine::Handle<engine::Image> image;

  void OnFadedOut() { target->OnFadedOut(); }
  void OnFadedIn() { target->OnFadedIn(); }

 protected:
  // Late, because clips are sampled after the updates.
  void LateUpdate() override { image->color = {0, 0, 0, alpha}; }
};

}  // namespace Qx
