/*
 * Picks 3D boxes through screen points, the way a tap does: the camera turns a pixel into a ray
 * and Physics::Raycast returns the nearest box on the wanted layers. The camera stands at (2, 0,
 * -10) and looks along z, so pixel (250, 500) is world (2, 0) and each 100 pixels are one unit.
 */
#include "platform/physics/Physics.h"

#include "platform/device/Screen.h"
#include "tests/platform/physics/PhysicsTest.h"

namespace engine {
namespace {

struct Picking : PhysicsTest {
  Picking() {
    Screen::SetMetrics(500, 1000, 240);  // 100 pixels to the unit
    camera.transform().SetPosition({2, 0, -10});
  }
  static BoxCollider& MakeBox(const char* layer, Vec3 position, Vec3 size) {
    BoxCollider& box = MakeCollider<BoxCollider>(layer, position);
    box.gameObject().layer = layer;
    box.size = size;
    return box;
  }
  BoxCollider* Pick(Vec2 screen, const LayerMask& layers = LayerMask::All(), float length = 1000) const {
    // The ray starts at the camera, so length is measured from there and not from z = 0.
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(screen), length, layers);
    return hit ? hit->collider.get() : nullptr;
  }

  Camera& camera = GameObject::Create("camera").AddComponent<Camera>();
};

TEST_F(Picking, ARayThroughAScreenPointHitsTheNearestColliderOfItsLayer) {
  BoxCollider& front = MakeBox("Sticker", {3, 1, -1}, {1, 1, 0.02f});
  BoxCollider& back = MakeBox("Sticker", {3, 1, 0}, {2, 2, 0.02f});
  BoxCollider& ground = MakeBox("Ground", {0, 0, 5}, {40, 20, 1});
  MakeBox("Sticker", {3, 1, -20}, {9, 9, 1});  // behind the camera

  EXPECT_EQ(Pick({350, 600}, {"Sticker"}), &front);
  // Pixel 430 is x = 3.8, past the front box, which ends at 3.5, but within the back one, which
  // ends at 4.
  EXPECT_EQ(Pick({430, 600}, {"Sticker"}), &back);
  EXPECT_EQ(Pick({100, 600}, {"Sticker"}), nullptr);
  // The ground's near face is at z = 4.5, which is 14.5 from the camera and out of reach of 14.
  EXPECT_EQ(Pick({350, 600}, {"Ground"}, 14), nullptr);

  const RaycastHit hit = Physics::Raycast(camera.ScreenPointToRay({350, 600}), 1000, {"Ground"}).value();
  EXPECT_EQ(hit.collider, &ground);
  EXPECT_NEAR(Vec3::Distance(hit.point, {3, 1, 4.5f}), 0, 1e-4f);

  front.SetEnabled(false);
  EXPECT_EQ(Pick({350, 600}, {"Sticker"}), &back);
}

TEST_F(Picking, TheBoxFollowsItsTransform) {
  // A depth of zero is allowed: the flat box can still be hit.
  BoxCollider& box = MakeBox("Sticker", {2, 0}, {1, 0.2f, 0});
  box.center = {1, 0};
  box.transform().SetLocalScale({2, 1, 1});
  box.transform().SetRotation(90);  // now from 1 to 3 units above its object
  // Pixel 790 is 2.9 units up, inside 1 to 3, while 590 is 0.9 and misses. The box is 0.2 wide
  // after the turn, so 270, which is 0.2 off its axis, misses too.
  EXPECT_EQ(Pick({250, 790}), &box);
  EXPECT_EQ(Pick({250, 590}), nullptr);
  EXPECT_EQ(Pick({270, 700}), nullptr);

  box.center = {};
  // Scaled to nothing, the box has no extent left, and a ray that passes elsewhere must not hit
  // it.
  box.transform().SetLocalScale({});
  EXPECT_EQ(Pick({10, 10}), nullptr);
}

}  // namespace
}  // namespace engine
