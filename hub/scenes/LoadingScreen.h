#pragma once
#include "platform/core/GameObject.h"

namespace Scenes {

// Fills a canvas with the loading screen, which the first scene and the loading overlay share.
void BuildLoadingScreen(engine::GameObject& canvas);

}  // namespace Scenes
