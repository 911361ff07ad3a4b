/*
 * Carries its object along a curve with one control point and reports progress through events.
 * Init sets the speed, Jump turns the distance into a duration, and Update advances the time until
 * arrival. Init must come before Jump, which divides by the speed.
 */
#include "hub/effects/BezierJump.h"

#include <cmath>

#include "platform/core/Time.h"

namespace Gameplay::Components {

using engine::Vec3;

void BezierJump::Init(float velocity) {
  _velocity = velocity;
  _movedTime = 0;
  _doMove = false;
}

void BezierJump::Jump(Vec3 start, Vec3 end, Vec3 control) {
  _startPosition = start;
  _targetPosition = end;
  _controlPosition = control;
  // Legs of 5 and 4 units at speed 3 give 3 seconds.
  _movingTime = ((control - start).Magnitude() + (end - control).Magnitude()) / _velocity;
  // No speed, or nowhere to go: arrive on the next frame rather than never.
  if (!std::isfinite(_movingTime)) _movingTime = 0;
  _movedTime = 0;
  _doMove = true;
}

// The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, and at 0 and 1 the curve meets
// its end points exactly.
Vec3 BezierJump::getPositionWithBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void BezierJump::Update() {
  if (!_doMove) return;
  // A move of zero duration skips this block, which avoids dividing by zero; it then arrives
  // without raising OnJump.
  if (_movedTime < _movingTime) {
    _movedTime += engine::Time::deltaTime();
    Vec3 point = getPositionWithBezier(_startPosition, _controlPosition, _targetPosition, _movedTime / _movingTime);
    // The flight stays on the plane z = 0; only the final position takes the target's own z.
    point.z = 0;
    transform().SetPosition(point);
    OnJump.Raise();
  }
  if (_movedTime >= _movingTime) {
    // Cleared before the event, so that a listener can start the next jump from inside OnComplete.
    _doMove = false;
    transform().SetPosition(_targetPosition);
    OnComplete.Raise();
  }
}

}  // namespace Gameplay::Components
