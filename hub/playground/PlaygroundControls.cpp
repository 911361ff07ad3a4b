#include "hub/playground/PlaygroundWorld.h"

namespace Scenes {

void AddPlaygroundControls(Playground& /*screen*/, engine::GameObject& /*canvas*/) {}

}  // namespace Scenes
