/*
 * Deactivates objects in the middle of a simulation, steps on without them and wakes them again.
 * While an object rests, its position, velocity and counters must stand still; after waking, it
 * goes on from exactly those values or from whatever was changed meanwhile. A Counter on an object
 * tallies its updates and notes the trigger calls it hears.
 */
#include "tests/platform/physics/PhysicsTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Counter : Component, ITriggerListener2D {
  int steps = 0, updates = 0;
  std::vector<std::string> heard;

  void FixedUpdate() override { ++steps; }
  void Update() override { ++updates; }
  void OnTriggerEnter2D(Collider2D& other) override { heard.push_back("enters " + other.name()); }
  void OnTriggerExit2D(Collider2D* other) override { heard.push_back("leaves " + (other ? other->name() : "")); }
};

// An inactive object is at rest: its bodies and colliders are out of the world and off every list a step walks, and
// they come back as they were when it is activated again.
using Rest = PhysicsTest;

TEST_F(Rest, AnObjectAtRestCostsNoStepAndWakesWhereAndAsItWas) {
  BoxCollider2D& zone = MakeCollider("zone", {0, 0});
  zone.isTrigger = true;
  // Tall enough to hold the ball for the whole fall, from -20 to 20, so each enter or leave comes
  // from resting and waking and not from movement.
  zone.size = {4, 40};
  Counter& hears = zone.gameObject().AddComponent<Counter>();
  Rigidbody2D& ball = MakeBody<CircleCollider2D>("ball", {0, 8});
  Counter& counter = ball.gameObject().AddComponent<Counter>();
  Steps(10);
  EXPECT_THAT(hears.heard, ElementsAre("enters ball"));
  const int steps = counter.steps, updates = counter.updates;

  const Vec3 at = ball.transform().position();
  const Vec2 velocity = ball.velocity;
  ball.gameObject().SetActive(false);
  Steps(30);
  // Compared exactly, since no step may touch a resting object.
  EXPECT_EQ(ball.transform().position(), at);
  EXPECT_EQ(ball.velocity, velocity);
  EXPECT_EQ(counter.steps, steps);
  EXPECT_EQ(counter.updates, updates);
  EXPECT_THAT(Physics2D::OverlapPointAll(at.xy()), ElementsAre(&zone)) << "out of every query";
  EXPECT_THAT(hears.heard, ElementsAre("enters ball", "leaves ball"));

  ball.gameObject().SetActive(true);
  Steps(1);
  // Box2D updates the velocity first and moves by the new one, so a single step from waking gives
  // both values exactly. A fall restarted from zero speed would miss them.
  const float dt = Time::fixedDeltaTime(), falling = velocity.y - 9.81f * dt;
  EXPECT_NEAR(ball.velocity.y, falling, 1e-4f) << "it goes on at the speed it had";
  EXPECT_NEAR(ball.transform().position().y, at.y + falling * dt, 1e-4f) << "from where it was";
  EXPECT_EQ(counter.steps, steps + 1);
  EXPECT_EQ(counter.updates, updates + 1);
  // Going to rest ends the contact for the zone, and waking inside it begins a new one.
  EXPECT_THAT(hears.heard, ElementsAre("enters ball", "leaves ball", "enters ball"));
}

TEST_F(Rest, ACollidersShapeAndBodyComeBackAfterChangesMadeWhileItRested) {
  MakeFloor();
  GameObject& crate = GameObject::Create("crate");
  crate.transform().SetPosition({0, 3});
  BoxCollider2D& shape = crate.AddComponent<BoxCollider2D>();
  Rigidbody2D& body = crate.AddComponent<Rigidbody2D>();
  // Keeps the crate upright, so that its centre comes to lie half its height above the floor: 0.5
  // now and 1.5 at the new size.
  body.constraints.freezeRotation = true;
  Steps(100);
  EXPECT_NEAR(body.transform().position().y, 0.5f, Skin);

  crate.SetActive(false);
  // Size, body type and position all change while nothing of the crate is in the world, so
  // activation has to pick them up.
  shape.size = {1, 3};
  body.SetKinematic(true);
  crate.transform().SetPosition({6, 4});
  Steps(5);
  EXPECT_THAT(Physics2D::OverlapPointAll({6, 4}), IsEmpty());

  crate.SetActive(true);
  Steps(50);
  EXPECT_EQ(body.transform().position(), Vec3(6, 4)) << "kinematic now, and put where it was moved";
  // Three high and centred on 4, the crate reaches 5.5. At its old size it would end at 4.5 and
  // the point would miss.
  EXPECT_THAT(Physics2D::OverlapPointAll({6, 5.4f}), ElementsAre(&shape)) << "at its new size";
  // Dynamic again, it falls from 4 and lands on the floor, which reaches to x = 20.
  body.SetKinematic(false);
  Steps(100);
  EXPECT_NEAR(body.transform().position().y, 1.5f, Skin);
}

}  // namespace
}  // namespace engine
