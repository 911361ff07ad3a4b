/*
 * Drops, pushes and moves bodies in a headless physics world, advances it in fixed steps and
 * compares the outcome with figures worked out by hand. The fixture supplies floors, bodies and
 * colliders; a test sets their public fields or transforms, steps, and reads the result back.
 * Resting heights are allowed an error of Skin, while values the solver must not touch are
 * compared exactly. The determinism check at the end makes its own hosts instead of using the
 * fixture.
 */
#include <bit>

#include "platform/assets/Templates.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace engine {
namespace {

using Bodies = PhysicsTest;

Vec3 PositionOf(const Component& component) { return component.transform().position(); }

TEST_F(Bodies, FallByTheFixedStepWhateverTheFrameRateAndComeToRest) {
  MakeFloor();
  Rigidbody2D& body = MakeBody("box", {0, 10, -3});
  body.gravityScale = 2;

  host.Advance(0.5);  // 30 frames, 25 steps
  EXPECT_NEAR(body.velocity.y, -2 * 9.81f * 0.5f, 1e-3f);
  // Velocity changes before position within a step, so step n falls n times 2 * 9.81 * 0.02 *
  // 0.02. The 25 steps add up to 325 such parts, about 2.55, and leave the box near 7.45.
  EXPECT_NEAR(PositionOf(body).y, 10 - 2 * 9.81f * 0.02f * 0.02f * (25 * 26 / 2), 1e-3f);

  host.Advance(2);
  EXPECT_NEAR(PositionOf(body).y, 0.5f, Skin);
  EXPECT_NEAR(body.velocity.Magnitude(), 0, 1e-3f);
  EXPECT_EQ(PositionOf(body).z, -3);
}

TEST_F(Bodies, EveryShapeRestsAtItsScaledHeight) {
  MakeFloor();
  Rigidbody2D* const bodies[] = {&MakeBody("box", {-9, 3}), &MakeBody<CircleCollider2D>("circle", {-3, 3}),
                                 &MakeBody<CapsuleCollider2D>("capsule", {3, 3}),
                                 &MakeBody<PolygonCollider2D>("arch", {9, 3})};
  // The arch is concave and stands on two feet at -0.5. The negative x scale mirrors it, which
  // reverses the winding of its points, and the y scale of 3 puts the feet at -1.5.
  bodies[3]->GetComponent<PolygonCollider2D>()->points = {{-1, -0.5f}, {0, 0}, {1, -0.5f}, {0, 1}};
  for (Rigidbody2D* body : bodies) {
    body->constraints.freezeRotation = true;
    body->transform().SetLocalScale({-2, 3, 1});
  }
  Steps(100);
  for (const Rigidbody2D* body : bodies) EXPECT_NEAR(PositionOf(*body).y, 1.5f, Skin) << body->name();
}

TEST_F(Bodies, ForcesActByTheSetMassNotTheSize) {
  Physics2D::SetGravity({});
  Rigidbody2D& body = MakeBody("box", {});
  body.GetComponent<BoxCollider2D>()->size = {7, 3};
  body.mass = 10;

  body.AddForce({0, 100}, ForceMode2D::Impulse);
  EXPECT_EQ(body.velocity, Vec2(0, 10));
  // A plain force lasts one step: 500 / 10 * 0.02 adds 1. Were it kept for all five steps, x would
  // reach 5.
  body.AddForce({500, 0});
  Steps(5);
  EXPECT_NEAR(body.velocity.x, 1, 1e-4f);  // one step's worth
  EXPECT_NEAR(body.velocity.y, 10, 1e-4f);
}

TEST_F(Bodies, BouncinessAndFrictionTakeEffect) {
  MakeFloor();
  Rigidbody2D& ball = MakeBody<CircleCollider2D>("ball", {-15, 1});
  // Without gravity the ball keeps the speed it leaves the floor with, so half of 10 can still be
  // read at the end.
  ball.gravityScale = 0;
  ball.velocity = {0, -10};
  ball.GetComponent<Collider2D>()->bounciness = 0.5f;
  Rigidbody2D &rough = MakeBody("rough", {-5, 0.51f}), &smooth = MakeBody("smooth", {5, 0.51f});
  smooth.GetComponent<Collider2D>()->friction = 0;
  rough.velocity = smooth.velocity = {2, 0};

  Steps(50);
  EXPECT_NEAR(ball.velocity.y, 5, 0.01f);
  EXPECT_NEAR(rough.velocity.x, 0, 0.01f);
  EXPECT_NEAR(smooth.velocity.x, 2, 0.01f);
}

TEST_F(Bodies, AKinematicBodyKeepsItsVelocityAndIgnoresTheRest) {
  MakeFloor();
  Rigidbody2D& body = MakeBody("box", {0, 1});
  body.SetKinematic(true);
  body.velocity = {0, -4};
  body.angularVelocity = 90;
  body.AddForce({50, 0}, ForceMode2D::Impulse);
  // In one second the box sinks from 1 to -3, straight through the floor, and turns by 90 degrees.
  // Neither gravity nor the impulse may show in that.
  Steps(50);
  EXPECT_NEAR(Vec3::Distance(PositionOf(body), {0, -3}), 0, 1e-3f);
  EXPECT_NEAR(body.transform().rotation(), 90, 1e-2f);

  body.velocity = {};
  body.SetKinematic(false);
  Steps(1);
  EXPECT_LT(body.velocity.y, 0);
}

TEST_F(Bodies, GameCodeMovesAndTurnsABodyWhileItFalls) {
  Rigidbody2D &steered = MakeBody("steered", {}), &left = MakeBody("left alone", {-5, 0});
  for (int frame = 1; frame <= 60; ++frame) {
    // Writing y back as it was read must not cancel the speed of the fall. 0.25 is exact in
    // binary, so 60 additions give exactly 15.
    steered.transform().SetPosition(PositionOf(steered) + Vec3{0.25f, 0});
    steered.transform().SetRotation(-30);
    host.Step();
  }
  EXPECT_EQ(PositionOf(steered), Vec3(15, PositionOf(left).y));
  EXPECT_EQ(steered.transform().rotation(), -30);
}

TEST_F(Bodies, ARestingBodyFallsWhenItsSupportIsMovedAway) {
  BoxCollider2D& floor = MakeFloor();
  Rigidbody2D& body = MakeBody("box", {0, 0.5f});
  // Four seconds give Box2D time to put the resting body to sleep, and a sleeping body does not
  // fall by itself: moving the floor has to wake it.
  Steps(200);
  floor.transform().SetPosition({0, -2.5f});
  Steps(100);
  EXPECT_NEAR(PositionOf(body).y, -1.5f, Skin);
}

TEST_F(Bodies, FrozenAxesHoldExactlyAndBearWeight) {
  Rigidbody2D &shelf = MakeBody("shelf", {0.1f, 0}), &rider = MakeBody("rider", {0.3f, 3});
  shelf.constraints = RigidbodyConstraints2D::FreezeAll();
  rider.constraints = {.freezeX = true, .freezeRotation = true};
  rider.mass = 3;
  rider.velocity = {5, 0};
  // The shelf must not sink under the rider, nor the rider slide at its speed of 5. The exact
  // comparisons below demand the very floats that were set, with no drift from the solver.
  Steps(100);
  EXPECT_EQ(PositionOf(shelf), Vec3(0.1f, 0));
  EXPECT_EQ(PositionOf(rider).x, 0.3f);
  EXPECT_NEAR(PositionOf(rider).y, 1, Skin);

  rider.transform().SetPosition({5, 1});  // the constraint moves with it
  Steps(50);
  EXPECT_EQ(PositionOf(rider).x, 5);
  EXPECT_LT(PositionOf(rider).y, -3);
}

TEST_F(Bodies, ChildCollidersBelongToTheBodyAboveForAsLongAsThereIsOne) {
  MakeFloor();
  GameObject& root = GameObject::Create("root");
  root.transform().SetPosition({0, 5});
  BoxCollider2D& foot = MakeCollider("foot", {0, -1}, &root);
  // A step without a body lets the collider exist on its own first, so the body added next has to
  // take it over.
  Steps(1);
  Rigidbody2D& body = root.AddComponent<Rigidbody2D>();
  body.constraints.freezeRotation = true;
  Steps(100);
  EXPECT_NEAR(PositionOf(body).y, 1.5f, Skin);

  foot.transform().SetLocalPosition({0, -0.5f});
  Steps(50);
  EXPECT_NEAR(PositionOf(body).y, 1, Skin);

  DestroyImmediate(&body);
  // With its body gone, the foot must still follow the root, to 5 - 0.5 = 4.5.
  root.transform().SetPosition({0, 5});
  Steps(10);
  EXPECT_EQ(Physics2D::OverlapPoint({0, 4.5f}), &foot);
}

TEST_F(Bodies, ABodyInsideAnotherFallsAtItsOwnPaceOrIsCarried) {
  Rigidbody2D& inner = MakeBody("inner", {5, 0});
  Rigidbody2D& outer = MakeBody("outer", {});
  // Both bodies are dynamic. If the parent's fall were added to the child's own, inner would drop
  // twice as far as outer.
  inner.gameObject().SetParent(&outer.gameObject());
  Rigidbody2D& carried = MakeBody("carried", {-5, 0}, &outer.gameObject());
  carried.SetKinematic(true);
  Steps(50);
  EXPECT_NEAR(PositionOf(inner).y, PositionOf(outer).y, 1e-3f);
  EXPECT_EQ(carried.transform().localPosition(), Vec3(-5, 0));
}

TEST_F(Bodies, ClonesGetBodiesOfTheirOwnAndATemplateHasNone) {
  MakeFloor();
  GameObject& prototype = Templates::Build([]() -> GameObject& {
    Rigidbody2D& body = MakeBody<CircleCollider2D>("ball", {0, 3});
    body.GetComponent<CircleCollider2D>()->radius = 1;
    return body.gameObject();
  });
  GameObject& first = Instantiate(prototype);
  Steps(10);
  GameObject& second = Instantiate(first);
  second.transform().SetPosition({5, 3});
  Steps(100);

  EXPECT_NEAR(Vec3::Distance(first.transform().position(), {0, 1}), 0, Skin);
  EXPECT_NEAR(Vec3::Distance(second.transform().position(), {5, 1}), 0, Skin);
  // The clones rest at 1 with a radius of 1 and reach up to 2, so a hit at 3 could only come from
  // the template.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), nullptr);
}

TEST_F(Bodies, SurviveShapesAndNumbersThatBox2DWouldAbortOn) {
  MakeFloor();
  MakeBody("flat", {0, 1}).transform().SetLocalScale({1, 0, 1});
  MakeBody<CapsuleCollider2D>("vanished", {2, 1}).transform().SetLocalScale({});
  MakeBody<PolygonCollider2D>("empty", {4, 1});
  MakeBody<PolygonCollider2D>("crossed", {6, 1}).GetComponent<PolygonCollider2D>()->points = {
      {0, 0}, {1, 1}, {1, 0}, {0, 1}};
  MakeBody<EdgeCollider2D>("dot", {8, 1}).GetComponent<EdgeCollider2D>()->points = {{0, 0}, {0, 0}};
  MakeBody("weightless", {10, 1}).mass = 0;
  auto* speck = MakeBody<CircleCollider2D>("speck", {12, 1}).GetComponent<CircleCollider2D>();
  speck->radius = 0.01f;
  // The speck's inertia about its own centre, 0.00005 per unit of mass, is lost to float rounding
  // beside the 250000 that an offset of 500 adds.
  speck->offset = {500, 0};
  MakeBody("nowhere", {std::nanf(""), 1});
  MakeBody("wild", {-4, 1}).velocity.x = std::nanf("");

  Steps(50);
  // Of all these only the NaN speed is reported, and once in spite of 50 steps.
  EXPECT_THAT(host.log().Errors(), testing::ElementsAre(testing::HasSubstr("'wild'")));
  host.log().Clear();
}

// Balls kicked hard around a round container, as bit patterns of every position at every step.
std::vector<std::uint32_t> ShakeBalls() {
  HeadlessHost host;
  auto& wall = MakeCollider<EdgeCollider2D>("wall", {});
  // The 25th point lies at 360 degrees and closes the ring.
  for (int i = 0; i <= 24; ++i) wall.points.push_back(Affine::TRS({}, i * 15.0f, {1, 1}) * Vec2{3, 0});
  std::vector<Rigidbody2D*> balls;
  for (int i = 0; i < 9; ++i)
    balls.push_back(&MakeBody<CircleCollider2D>("ball", {i % 3 * 1.1f - 1, i / 3 * 1.1f - 1}));

  std::vector<std::uint32_t> trace;
  float farthest = 0;
  for (int step = 0; step < 1000; ++step) {
    // 7 and 9 share no factor, so the kicks reach every ball; step 7 sends ball 7 off at (-3, 28).
    // At up to 39 units a second a ball covers 0.78 in a step, enough to test whether it can jump
    // through the thin wall.
    if (step % 7 == 0) balls[step % balls.size()]->velocity = {step % 20 - 10.0f, step % 19 + 21.0f};
    host.Step(1, Time::FixedStep);
    for (const Rigidbody2D* ball : balls) {
      const Vec3 p = PositionOf(*ball);
      farthest = std::max(farthest, p.Magnitude());
      for (const float value : {p.x, p.y, ball->transform().rotation()}) {
        // As floats, 0 and -0 would count as equal and a NaN would differ from itself.
        trace.push_back(std::bit_cast<std::uint32_t>(value));
      }
    }
  }
  EXPECT_LT(farthest, 3) << "a ball went through the wall";
  return trace;
}

TEST(PhysicsDeterminism, TheSameInputsGiveTheSamePositionsBitForBit) { EXPECT_TRUE(ShakeBalls() == ShakeBalls()); }

}  // namespace
}  // namespace engine
