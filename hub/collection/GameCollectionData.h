#pragma once
#include <string>

#include "framework/scenes/Data.h"

namespace Scenes {

// How the mini-game collection was entered; the games return without one, and Back then leads home.
struct GameCollectionData : Qx::Data {
  GameCollectionData(std::string previousScene, int playgroundId)
      : PreviousScene(std::move(previousScene)), PlaygroundId(playgroundId) {}

  std::string PreviousScene;  // "Home" or "Playground": where Back leads
  int PlaygroundId = 0;       // the playground Back returns to
};

}  // namespace Scenes
