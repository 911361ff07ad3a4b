#pragma once
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace Gameplay::Components {

// Moves its own object along a quadratic curve at about a given speed (world units a second).
class BezierJump : public engine::Component {
 public:
  engine::Event<> OnJump;      // every frame of a move
  engine::Event<> OnComplete;  // once, when a move ends

  engine::Vec3 _targetPosition, _startPosition, _controlPosition;
  float _velocity = 0;
  float _movingTime = 0;
  float _movedTime = 0;
  bool _doMove = false;

  float MovingTime() const { return _movingTime; }

  // Also stops a running move.
  void Init(float velocity);
  // The duration is measured along the control polygon, so the (shorter) curve is covered a little slower.
  void Jump(engine::Vec3 start, engine::Vec3 end, engine::Vec3 control);
  static engine::Vec3 getPositionWithBezier(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);

 protected:
  void Update() override;
};

}  // namespace Gameplay::Components
