/*
 * Places colliders and questions Physics2D without running a step: rays, points and areas. The
 * answers therefore have to reflect transforms, sizes and outlines as they are at the moment of
 * the call. Expected values follow from the default box, one unit wide and centred on its object.
 */
#include "tests/platform/physics/PhysicsTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Queries2D = PhysicsTest;

TEST_F(Queries2D, ARayHitsTheNearestColliderOfItsLayersWithinItsLength) {
  BoxCollider2D& far = MakeCollider("far", {8, 0});
  far.gameObject().layer = "Ground";
  CircleCollider2D& near = MakeCollider<CircleCollider2D>("near", {3, 0});

  // The direction need not have length 1.
  EXPECT_EQ(Physics2D::Raycast({}, {5, 0}).value().collider, &near);
  // The nearer circle is on neither layer, so the ray passes through it and meets the far box at 8
  // - 0.5 = 7.5. A length of 7 falls short of that below.
  const RaycastHit2D hit = Physics2D::Raycast({}, {1, 0}, 100, {"Ground", "Water"}).value();
  EXPECT_EQ(hit.collider, &far);
  EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
  EXPECT_NEAR(hit.point.x, 7.5f, 1e-3f);
  EXPECT_EQ(hit.normal, Vec2(-1, 0));

  EXPECT_FALSE(Physics2D::Raycast({}, {1, 0}, 7, {"Ground"}));
  // An empty mask selects no layer at all; it does not stand for all of them.
  EXPECT_FALSE(Physics2D::Raycast({}, {1, 0}, 100, LayerMask()));
  EXPECT_FALSE(Physics2D::Raycast({}, {-1, 0}));
}

TEST_F(Queries2D, ARayWithoutDirectionPicksWhatIsUnderItWhereThatIsNow) {
  // A slot laid out in canvas units.
  GameObject& canvas = GameObject::Create("canvas");
  canvas.transform().SetLocalScale({0.01f, 0.01f, 1});
  BoxCollider2D& slot = MakeCollider("slot", {300, 0}, &canvas);
  slot.size = {200, 200};
  // With a zero direction the ray is a point test. At a scale of 0.01 the slot is centred on 3 and
  // 2 wide, so it covers 2 to 4.
  EXPECT_EQ(Physics2D::Raycast({3.9f, 0}, {}).value().collider, &slot);
  EXPECT_FALSE(Physics2D::Raycast({4.1f, 0}, {}));

  canvas.transform().SetPosition({10, 0});
  EXPECT_FALSE(Physics2D::Raycast({3.9f, 0}, {}));
  // The slot moved with its canvas to between 12 and 14.
  EXPECT_TRUE(Physics2D::Raycast({13.9f, 0}, {}));
  canvas.SetActive(false);
  EXPECT_FALSE(Physics2D::Raycast({13.9f, 0}, {}));
}

TEST_F(Queries2D, OverlapsComeNearestFirstAndOncePerCollider) {
  auto& back = MakeCollider<CapsuleCollider2D>("back", {0, 0, 5});
  BoxCollider2D& front = MakeCollider("front", {0, 0, -5});
  front.isTrigger = true;
  auto& ball = MakeCollider<CircleCollider2D>("ball", {3, 3});
  ball.gameObject().layer = "Ball";

  // Nearest means lowest z: front at -5, ball at 0, back at 5. Triggers are found like other
  // colliders.
  EXPECT_THAT(Physics2D::OverlapPointAll({0, 0.1f}), ElementsAre(&front, &back));
  EXPECT_THAT(Physics2D::OverlapAreaAll({0, 0, 2.8f, 2.8f}), ElementsAre(&front, &ball, &back));
  EXPECT_THAT(Physics2D::OverlapAreaAll({0, 0, 2.8f, 2.8f}, {"Ball"}), ElementsAre(&ball));
  // The area ends at (2.6, 2.6), inside the ball's box, which begins at 2.5. That corner is about
  // 0.57 from the centre and the radius is 0.5, so the shapes do not touch.
  EXPECT_THAT(Physics2D::OverlapAreaAll({1, 1, 1.6f, 1.6f}), ElementsAre());  // only the ball's bounding box
}

TEST_F(Queries2D, AConcavePolygonCoversExactlyItsOutlineEitherWayRound) {
  // Half a ring between the radii 3 and 4.
  auto& arc = MakeCollider<PolygonCollider2D>("arc", {});
  const auto polar = [](float degrees, float radius) { return Affine::TRS({}, degrees, {1, 1}) * Vec2{radius, 0}; };
  // Out along the outer radius and back along the inner one, which gives a single closed outline.
  for (int degrees = 0; degrees <= 180; degrees += 10) arc.points.push_back(polar(degrees, 4));
  for (int degrees = 180; degrees >= 0; degrees -= 10) arc.points.push_back(polar(degrees, 3));

  // The second pass has the points in reverse order, and the collider has to pick up the changed
  // list by itself.
  for (int pass = 0; pass < 2; ++pass, std::ranges::reverse(arc.points)) {
    // Steps of 7 from 3 never land on 180 or 360, where the straight ends of the ring would make
    // the answer ambiguous.
    for (int degrees = 3; degrees < 360; degrees += 7) {
      // The sides are chords of 10 degrees, which cut in to 3.985 and 2.989. The radii keep clear
      // of those margins.
      for (const float radius : {1.0f, 2.9f, 3.1f, 3.5f, 3.9f, 4.1f}) {
        const bool inside = degrees < 180 && radius > 3 && radius < 4;
        EXPECT_EQ(Physics2D::OverlapPoint(polar(degrees, radius)) != nullptr, inside) << degrees << " " << radius;
      }
    }
  }
}

}  // namespace
}  // namespace engine
