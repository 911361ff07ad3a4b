/*
 * Shared ground for the physics tests: helpers that create a named object with a collider, and if
 * wanted a body, and a fixture that owns the host they live in. The helpers need that host to
 * exist, so they are called from within a fixture.
 */
#pragma once
#include <gmock/gmock.h>

#include "platform/physics/ContactListeners.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {

template <class ColliderType = BoxCollider2D>
ColliderType& MakeCollider(const char* name, Vec3 localPosition, GameObject* parent = nullptr) {
  GameObject& object = GameObject::Create(name, parent);
  object.transform().SetLocalPosition(localPosition);
  return object.AddComponent<ColliderType>();
}

template <class ColliderType = BoxCollider2D>
Rigidbody2D& MakeBody(const char* name, Vec3 localPosition, GameObject* parent = nullptr) {
  return MakeCollider<ColliderType>(name, localPosition, parent).gameObject().template AddComponent<Rigidbody2D>();
}

// Its top is at y = 0.
inline BoxCollider2D& MakeFloor() {
  BoxCollider2D& floor = MakeCollider("floor", {0, -0.5f});
  floor.size = {40, 1};
  return floor;
}

struct PhysicsTest : testing::Test {
  // Box2D keeps resting polygons this far apart.
  static constexpr float Skin = 0.02f;

  // Each frame lasts one fixed step, so count frames are count physics steps.
  void Steps(int count) { host.Step(count, Time::FixedStep); }
  // A test that provokes an error has to clear the log itself.
  void TearDown() override { EXPECT_THAT(host.log().Errors(), testing::IsEmpty()); }

  HeadlessHost host;
};

}  // namespace engine
