#pragma once
#include "platform/core/Component.h"

namespace Qx {

// The scene manager's presence in the world: holds the audio listener and passes the back key to the top screen.
class SceneManagerSupporter : public engine::Component {
 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Qx
