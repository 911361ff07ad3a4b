#pragma once
#include "framework/scenes/Data.h"
#include "platform/core/Math.h"

namespace Qx {

enum class SceneType { DEFAULT, SCENE, SCENE_CLEAR_ALL, POPUP, VIEW, VIEW_FULL_SCREEN, LOADING, TAB };

// One request to open a screen.
struct SceneData {
  SceneData() = default;
  SceneData(Qx::SceneType sceneType, engine::Vec3 position, DataPtr data, bool hasAnimation, int minDepth, bool inStack)
      : Position(position),
        Data(std::move(data)),
        HasAnimation(hasAnimation),
        SceneType(sceneType),
        MinDepth(minDepth),
        InStack(inStack) {}

  engine::Vec3 Position;
  DataPtr Data;
  bool HasAnimation = false;
  Qx::SceneType SceneType = Qx::SceneType::DEFAULT;
  int MinDepth = 0;  // the sorting order of its lowest canvas
  bool InStack = false;
};

}  // namespace Qx
