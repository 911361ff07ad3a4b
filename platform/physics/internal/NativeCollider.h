#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/internal/NativeBody.h"
#include "platform/physics/internal/Outline.h"

namespace engine::physics {

// The fixtures of one Collider2D, from its enabling to its disabling.
class NativeCollider {
 public:
  // Rises with each one made and is never used again.
  using Id = std::uint64_t;

  NativeCollider(Id id, Collider2D& collider) : id_(id), collider_(collider) {}
  ~NativeCollider() { DestroyFixtures(); }
  NativeCollider(const NativeCollider&) = delete;
  NativeCollider& operator=(const NativeCollider&) = delete;

  static NativeCollider& Of(b2Fixture& fixture) {
    return *reinterpret_cast<NativeCollider*>(fixture.GetUserData().pointer);
  }

  Id id() const { return id_; }
  Collider2D& collider() const { return collider_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  // Brings the fixtures in line with the component, on `rigidbody` or, given none, on a static body of their own.
  void Sync(const std::shared_ptr<NativeBody>& rigidbody, b2Body& anchor);

 private:
  struct Surface {
    bool isTrigger = false;
    float friction = 0, bounciness = 0;
    bool operator==(const Surface&) const = default;
  };

  Affine ShapeToBody() const;
  void CreateFixtures();
  void DestroyFixtures();

  Id id_;
  Collider2D& collider_;
  // Shared, so that a body whose Rigidbody2D is gone lasts until its colliders have moved off it.
  std::shared_ptr<NativeBody> body_;
  bool hasOwnBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  Outline outline_, traced_;  // as built, and as it should be now
  Surface surface_;
};

}  // namespace engine::physics
