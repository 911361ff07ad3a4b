#pragma once
#include <memory>

#include "platform/core/CloneScope.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

namespace physics {
class NativeBody;
class Simulation;
}  // namespace physics

enum class RigidbodyType2D {
  Dynamic,
  // Ignores gravity, forces and contacts, but goes on at its velocity: zero that to make it hold still.
  Kinematic,
  Static,
};
enum class ForceMode2D { Force, Impulse };

struct RigidbodyConstraints2D {
  bool freezeX = false, freezeY = false, freezeRotation = false;
  bool operator==(const RigidbodyConstraints2D&) const = default;
  static constexpr RigidbodyConstraints2D FreezeAll() { return {true, true, true}; }
};

// Lets physics move the object, with the colliders on it and on its descendants as its shape. Every field may be
// changed at any time, in a contact callback too, and counts from the next step. Game code may also move the
// transform: the body jumps there and keeps its velocity.
class Rigidbody2D final : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  RigidbodyConstraints2D constraints;
  float mass = 1;  // whatever the colliders' size
  float gravityScale = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  Vec2 velocity;              // world units per second
  float angularVelocity = 0;  // degrees per second

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  void SetKinematic(bool kinematic) { bodyType = kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

  // An impulse changes the velocity at once; a force acts during the next step. Only a dynamic body feels either.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

 private:
  friend class physics::NativeBody;
  friend class physics::Simulation;

  void OnEnable() override;
  void OnDisable() override;
  float UsableMass() const { return mass > 1e-4f ? mass : 1e-4f; }

  Transient<Vec2> pendingForce_;
  Transient<std::shared_ptr<physics::NativeBody>> native_;  // kept, at rest, while disabled
};

}  // namespace engine
