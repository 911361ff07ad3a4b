#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics/internal/ContactTracker.h"
#include "platform/physics/internal/NativeCollider.h"

namespace engine::physics {

// The one Box2D world. The components are plain data that it reads before a step and writes back after it, so game
// code never runs while the world is locked and never has to tell it of a change.
class Simulation final : b2ContactListener {
 public:
  static Simulation& Get();
  Simulation();

  Vec2 gravity{0, -9.81f};

  void Add(Rigidbody2D& rigidbody);
  void Remove(Rigidbody2D& rigidbody);
  void Add(Collider2D& collider);
  void Remove(Collider2D& collider);

  // With every fixture where its transform is now.
  const b2World& SyncedWorld();

 private:
  void Step();
  void WriteBack();
  void FindTriggerOverlaps();
  // Catches a bounce that is over again before the step ends.
  void BeginContact(b2Contact* contact) override { contacts_.ReportCollision(*contact); }

  b2World world_{{0, 0}};
  b2Body* anchor_;
  std::vector<Rigidbody2D*> rigidbodies_;
  std::vector<std::unique_ptr<NativeCollider>> colliders_;  // by rising id
  NativeCollider::Id nextId_ = 0;
  ContactTracker contacts_;
  std::vector<std::pair<int, std::size_t>> writeOrder_;  // depth in the tree, index in rigidbodies_
};

}  // namespace engine::physics
