#pragma once
#include "minigames/stackjump/CameraFollow.h"
#include "minigames/stackjump/PlayerMovement.h"
#include "minigames/stackjump/Spawner.h"
#include "platform/render/Camera.h"

namespace MiniGames::StackJump {

// The world is drawn 100 pixels to the unit: 5.4 units across and 9.6 high.
namespace WorldLayout {
inline constexpr float CameraHalfHeight = 4.8f;
// The banner covers the bottom 0.75 units in play, so the ground's top is well above it.
inline constexpr float GroundTop = -2.6f;
inline constexpr engine::Vec2 HeroSize{0.5f, 0.5f};
// With the two bodies' skins between them a box is one level, 0.515, high.
inline constexpr engine::Vec2 BoxSize{1.2f, 0.5f};
// The side sensor reaches past the solid box by more than a box moves in two frames (15 u/s, 1/60 s), and stops
// below its top so that a hero standing on the box is outside it.
inline constexpr float SensorReach = 0.55f;
inline constexpr float SensorBelowTop = 0.1f;
// An impulse of 100 gives 6 u/s; with gravity at 1.53 times Earth's the hero is 0.8 s aloft and 1.2 high.
inline constexpr float HeroMass = 16.7f;
inline constexpr float HeroGravityScale = 1.53f;
}  // namespace WorldLayout

namespace WorldSprites {
inline constexpr const char* Idle = "Images/StackJump/Idle";
inline constexpr const char* Jump = "Images/StackJump/Jump";
inline constexpr const char* Boxes[] = {"Images/StackJump/Box1", "Images/StackJump/Box2", "Images/StackJump/Box3"};
inline constexpr const char* Ground = "Images/StackJump/Ground";
inline constexpr const char* Cloud = "Images/StackJump/Cloud";
inline constexpr const char* Sky = "Images/StackJump/Sky";
inline constexpr const char* Line = "Images/StackJump/Line";
inline constexpr const char* Ring = "Images/StackJump/Ring";
inline constexpr const char* Hats[] = {"Images/StackJump/Hat1", "Images/StackJump/Hat2", "Images/StackJump/Hat3"};
}  // namespace WorldSprites

struct StackWorld {
  PlayerMovement& hero;
  Spawner& spawner;
  engine::GameObject& allBoxes;
  engine::Camera& camera;
  CameraFollow& follow;
};

// The box template, built once: a kinematic body moved by its transform, its solid collider, and its side sensor.
engine::GameObject& BoxTemplate();

// The world at the root of the scene being built: camera and clouds, ground with the spawner, the boxes' parent,
// the best-score line and the hero with its pictures, ring, hats and sounds.
StackWorld BuildWorld();

}  // namespace MiniGames::StackJump
