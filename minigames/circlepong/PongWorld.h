#pragma once
#include "minigames/circlepong/Ball.h"
#include "minigames/circlepong/Control.h"
#include "minigames/circlepong/GameManager.h"
#include "minigames/circlepong/InputController.h"
#include "minigames/circlepong/Joystick.h"

namespace MiniGames::CirclePong {

// The playfield, in world units: the ring's centre, the ball's start and the paddle's pivot are all at the origin.
namespace WorldLayout {
inline constexpr float CameraHalfHeight = 10;  // 11.25 units across on the portrait screen
inline constexpr float RingRadius = 5.3f;      // the beads' centres, just beyond the loss radius
inline constexpr int RingBeads = 64;
inline constexpr float BeadSize = 0.5f;
inline constexpr float PaddleRadius = 4.5f;  // the paddle's centre below the pivot
inline constexpr engine::Vec2 PaddleSize{1.6f, 0.3f};
inline constexpr float BallRadius = 0.25f;
// Where a drag may begin: the screen above the arrows.
inline constexpr engine::Rect DragArea{-5.7f, -6.0f, 11.4f, 13.5f};
}  // namespace WorldLayout

namespace WorldSprites {
inline constexpr const char* Bead = "Images/CirclePong/Bead";
inline constexpr const char* Ball = "Images/CirclePong/Ball";
inline constexpr const char* Paddle = "Images/CirclePong/Paddle";
inline constexpr const char* Spark = "Images/CirclePong/Spark";
}  // namespace WorldSprites

struct PongWorld {
  engine::GameObject& root;  // GameRoot
  Ball& ball;
  Control& pivot;
  engine::GameObject& paddle;
  Joystick& joystick;
  engine::Animator& ring;
};

// The camera, then GameRoot with the ring, the ball, the pivot with its paddle and the joystick, wired to `manager`
// and to its InputController.
PongWorld BuildWorld(GameManager& manager, InputController& input);

}  // namespace MiniGames::CirclePong
