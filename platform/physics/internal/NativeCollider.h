#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/physics/internal/NativeBody.h"
#include "platform/physics/internal/Outline.h"

namespace engine::physics {

// The fixtures of one Collider2D while it is enabled. A disabled one rests, without fixtures, in its component,
// keeping its room for the next enabling.
class NativeCollider {
 public:
  // Rises with each enabling and is never used again.
  using Id = std::uint64_t;

  NativeCollider(Id id, Collider2D& collider) : id_(id), collider_(collider) {}
  ~NativeCollider() { DestroyFixtures(); }
  NativeCollider(const NativeCollider&) = delete;
  NativeCollider& operator=(const NativeCollider&) = delete;

  static NativeCollider& Of(b2Fixture& fixture) {
    return *reinterpret_cast<NativeCollider*>(fixture.GetUserData().pointer);
  }

  Id id() const { return id_; }
  void SetId(Id id) { id_ = id; }
  Collider2D& collider() const { return collider_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }

  // Brings the fixtures in line with the component, on `rigidbody` or, given none, on a static body of their own.
  void Sync(const std::shared_ptr<NativeBody>& rigidbody, b2Body& anchor);
  // Takes the fixtures off, and out of the world a body of its own. The next Sync after a Wake builds them again.
  void Rest();
  void Wake();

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
  bool isBuilt_ = false;  // the fixtures stand for the outline; not after a rest
  std::vector<b2Fixture*> fixtures_;
  Outline outline_, traced_;  // as built, and as it should be now
  Surface surface_;
};

}  // namespace engine::physics
