#pragma once
#include <memory>
#include <vector>

#include "platform/core/CloneScope.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Rigidbody2D;

namespace physics {
class NativeCollider;
class Simulation;
struct Outline;
}  // namespace physics

// A shape in its object's local space, so it moves, turns and scales with the transform. It belongs to the nearest
// Rigidbody2D on its object or above; without one it is static. Every field may be changed at any time.
class Collider2D : public Component {
 public:
  Collider2D();
  ~Collider2D() override;
  Collider2D& operator=(const Collider2D&) = default;

  Vec2 offset;
  // A trigger blocks nothing and reports every collider it overlaps, whatever kind of body either is on. It looks
  // once per step, so something that crosses it within one step goes unseen.
  bool isTrigger = false;
  float friction = 0.4f;
  float bounciness = 0;  // the larger of two touching colliders' counts
  // Of the two sides of a contact, the lower order hears of it first; on a tie, the collider enabled later.
  int callbackOrder = 0;

  Rigidbody2D* attachedRigidbody() const;

 private:
  friend class physics::NativeCollider;
  friend class physics::Simulation;

  void OnEnable() final;
  void OnDisable() final;
  // Appends the shape to an empty outline; `map` takes a point of the shape, offset not added, to its body's frame.
  virtual void Trace(const Affine& map, physics::Outline& outline) const = 0;

  // While disabled: its fixtures' record, ready for the next enabling. The simulation holds it meanwhile.
  Transient<std::unique_ptr<physics::NativeCollider>> resting_;
};

class BoxCollider2D final : public Collider2D {
 public:
  Vec2 size{1, 1};

 private:
  void Trace(const Affine& map, physics::Outline& outline) const override;
};

// Stays round under an uneven scale, by the larger factor.
class CircleCollider2D final : public Collider2D {
 public:
  float radius = 0.5f;

 private:
  void Trace(const Affine& map, physics::Outline& outline) const override;
};

// Fills `size`, with round ends along its longer side.
class CapsuleCollider2D final : public Collider2D {
 public:
  Vec2 size{0.5f, 1};

 private:
  void Trace(const Affine& map, physics::Outline& outline) const override;
};

// Solid. The outline may be concave and run either way round, but must not cross itself.
class PolygonCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;

 private:
  void Trace(const Affine& map, physics::Outline& outline) const override;
};

// A line through the points that blocks from both sides; repeat the first point to close it. Two such lines do not
// block each other, so it suits walls and containers.
class EdgeCollider2D final : public Collider2D {
 public:
  std::vector<Vec2> points;

 private:
  void Trace(const Affine& map, physics::Outline& outline) const override;
};

}  // namespace engine
