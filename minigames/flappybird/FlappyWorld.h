#pragma once
#include "minigames/flappybird/FlappyScript.h"
#include "minigames/flappybird/ScoreManagerScript.h"
#include "minigames/flappybird/SpawnerScript.h"
#include "minigames/flappybird/WorldScripts.h"
#include "platform/render/Camera.h"

namespace MiniGames::FlappyBird {

// The world is drawn 100 pixels to the unit: 5.4 units across and 9.6 high.
namespace WorldLayout {
inline constexpr float CameraHalfHeight = 4.8f;
inline constexpr engine::Vec3 BirdStart{0, 0.5f, 0};
// The banner covers the bottom 0.75 units in play, so the ground begins above it.
inline constexpr float FloorTop = -3.4f;
inline constexpr float PipeGap = 2.3f;
inline constexpr float PipeLength = 8;
// Both travel with the camera: the spawner beyond the right edge, the remover beyond the left.
inline constexpr engine::Vec3 SpawnerOffset{3.6f, -1.8f, 0};
inline constexpr engine::Vec3 RemoverOffset{-3.6f, 0, 0};
}  // namespace WorldLayout

namespace WorldSprites {
inline constexpr const char* Bird = "Images/FlappyBird/Bird";
inline constexpr const char* Brick = "Images/FlappyBird/Brick";
inline constexpr const char* Rock = "Images/FlappyBird/Rock";
inline constexpr const char* Log = "Images/FlappyBird/Log";
inline constexpr const char* Park = "Images/FlappyBird/Park";
inline constexpr const char* Mountains = "Images/FlappyBird/Mountains";
}  // namespace WorldSprites

struct FlappyWorld {
  FlappyScript& bird;
  engine::Camera& camera;
  SpawnerScript& spawner;
  engine::GameObject& pipeParent;
  FloorMoveScript& floor;
  RandomBackgroundScript& background;
  ScoreManagerScript& digits;
};

// The two pipe-pair templates, built once.
engine::GameObject& PipePairTemplate(int index);

// The world of the scene, at the root of the scene being built: the camera with the background, floor, spawner and
// remover riding on it, the pipes' parent, and the bird with its clips and sounds.
FlappyWorld BuildWorld();

}  // namespace MiniGames::FlappyBird
