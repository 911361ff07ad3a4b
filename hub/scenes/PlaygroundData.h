/*
 * Carries the id of a playground to the scene it opens.
 */
#pragma once
#include "framework/scenes/Data.h"

namespace Scenes {

struct PlaygroundData : Qx::Data {
  explicit PlaygroundData(int playgroundId = 0) : PlaygroundId(playgroundId) {}

  int PlaygroundId;
};

}  // namespace Scenes
