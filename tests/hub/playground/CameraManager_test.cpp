/*
 * Drives the playground camera with simulated fingers and checks how it tells taps, sticker drags
 * and pans apart. The fixture builds a small world of camera, ground and one sticker, has Driver
 * call the manager every frame, and logs each event the manager raises as a short name. Tests send
 * pointer actions in pixels, then read the logged names and the camera target's x. Distances are
 * written in world units times PixelsPerUnit, because the manager's thresholds are in world units.
 */
#include "hub/playground/CameraManager.h"

#include <gmock/gmock.h>

#include "hub/playground/Sticker.h"
#include "platform/device/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"

namespace Gameplay::Controllers {
namespace {

using namespace engine;
using Action = PointerInput::Action;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float PixelsPerUnit = 50;  // 960 pixels over a camera half-height of 9.6
// With the camera at the origin, this pixel looks at the world's origin, which holds bare ground:
// the sticker's box ends two units below it.
constexpr Vec2 Middle{270, 480};

// Calls the manager every frame, as the world controller does.
struct Driver : Component {
  Handle<CameraManager> manager;
  void Update() override { manager->InternalUpdate(); }
};

// Member order matters: host is constructed before manager, whose initialiser already creates a
// game object, and both exist before the constructor body builds the world.
struct CameraManagerTest : testing::Test {
  CameraManagerTest() {
    GameObject& target = GameObject::Create("CameraTarget");
    // The camera is a child of the target, so moving the target pans the view. At z -10 it sees
    // the sticker at z 0 in front of the ground at z 1.
    GameObject& eye = GameObject::Create("Camera", &target);
    eye.transform().SetLocalPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Camera>();
    camera.orthographicSize = 9.6f;
    manager.MainCamera = &camera;
    manager.CameraTarget = &target.transform();
    GameObject& ground = GameObject::Create("Ground");
    ground.layer = "Ground";
    ground.transform().SetLocalPosition({0, 0, 1});
    ground.AddComponent<BoxCollider>().size = {24, 24, 0.1f};
    GameObject& item = GameObject::Create("Sticker");
    item.layer = "Sticker";
    item.transform().SetLocalPosition({0, -3, 0});
    item.AddComponent<BoxCollider>().size = {2, 2, 0.2f};
    sticker = &item.AddComponent<Components::Sticker>();
    GameObject::Create("Driver").AddComponent<Driver>().manager = &manager;
    for (auto* event : {&manager.OnItemTap, &manager.OnItemDragStart, &manager.OnItemDrag, &manager.OnItemDragStop,
                        &manager.OnTapGround, &manager.OnMoveCamera}) {
      event->Add([this, event](const CameraManager::CameraEvent& evt) {
        const char* names[] = {"tap", "start", "drag", "stop", "ground", "move"};
        const auto* first = &manager.OnItemTap;
        // The name is picked by the event's distance from OnItemTap, so this list has to follow
        // the order in which CameraManager declares its six events.
        calls.push_back(names[event - first]);
        if (evt.sticker) {
          EXPECT_EQ(evt.sticker, sticker.get());
        }
      });
    }
    manager.Setup();
  }
  // Hands over the log and empties it, so each check sees just the calls made since the previous
  // one.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  float X() const { return manager.CameraTarget->localPosition().x; }
  Vec2 StickerOnScreen() const { return manager.MainCamera->WorldToScreenPoint(sticker->transform().position()); }

  HeadlessHost host;
  CameraManager& manager = GameObject::Create("CameraManager").AddComponent<CameraManager>();
  Handle<Components::Sticker> sticker;
  std::vector<std::string> calls;
};

TEST_F(CameraManagerTest, AStickerTapIsDecidedAtTheReleaseAndADragNeedsATenth) {
  host.Tap(StickerOnScreen());
  EXPECT_THAT(Take(), ElementsAre("tap"));

  host.Pointer(Action::Down, Middle);
  host.Pointer(Action::Up, StickerOnScreen());
  EXPECT_THAT(Take(), ElementsAre("tap")) << "a press anywhere that ends on a sticker";

  host.Pointer(Action::Down, StickerOnScreen());
  // The threshold is 0.1 units, or 5 pixels: 4.5 pixels do nothing, while 5.5 start the drag and
  // report its first step at once. The distance is taken from the press each time, so going back
  // to 2.5 pixels is silent even though the drag is under way.
  host.Pointer(Action::Move, StickerOnScreen() + Vec2{0.09f * PixelsPerUnit, 0});
  EXPECT_THAT(Take(), IsEmpty());
  host.Pointer(Action::Move, StickerOnScreen() + Vec2{0.11f * PixelsPerUnit, 0});
  EXPECT_THAT(Take(), ElementsAre("start", "drag"));
  host.Pointer(Action::Move, StickerOnScreen() + Vec2{0.05f * PixelsPerUnit, 0});
  EXPECT_THAT(Take(), IsEmpty()) << "measured from the press";
  host.Pointer(Action::Move, StickerOnScreen() + Vec2{3 * PixelsPerUnit, 0});
  host.Pointer(Action::Up, StickerOnScreen() + Vec2{3 * PixelsPerUnit, 0});
  EXPECT_THAT(Take(), ElementsAre("drag", "stop"));
  EXPECT_EQ(X(), 0) << "a press on a sticker never pans";

  host.Tap(Middle);
  EXPECT_THAT(Take(), ElementsAre("ground"));
  host.Tap({600, 480});
  host.Tap({270, -5});
  EXPECT_THAT(Take(), IsEmpty()) << "off the screen nothing is hit";
}

// A pan needs more than 0.3 units, so 15 pixels do nothing and 16 start it. The anchor then moves
// to the finger, and going on from 0.32 to 1.12 shifts the camera by exactly 0.8 the other way.
TEST_F(CameraManagerTest, APanStartsPastThreeTenthsFollowsTheFingerAndGlidesAfter) {
  host.Pointer(Action::Down, Middle);
  host.Pointer(Action::Move, Middle + Vec2{0.3f * PixelsPerUnit, 0});
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(Take(), IsEmpty());
  host.Pointer(Action::Move, Middle + Vec2{0.32f * PixelsPerUnit, 0});
  EXPECT_THAT(Take(), ElementsAre("move")) << "the start re-anchors: no step yet";
  EXPECT_EQ(X(), 0);

  host.Pointer(Action::Move, Middle + Vec2{1.12f * PixelsPerUnit, 0});
  EXPECT_NEAR(X(), -0.8f, 1e-3) << "the ground under the finger stays under it";
  EXPECT_NEAR(manager.panVelocity().x, -0.5f, 1e-4) << "a 0.8 step leaves 0.5 to glide";
  host.Pointer(Action::Up, Middle + Vec2{1.12f * PixelsPerUnit, 0});
  EXPECT_THAT(Take(), ElementsAre("move")) << "no ground tap after a pan";

  const float released = X();
  host.Step();
  // The glide adds the velocity once per frame without scaling it by the frame time, so a speed of
  // 0.5 moves the camera by almost that much in one step.
  EXPECT_LT(X(), released - 0.4f) << "a step a frame, not a second";
  ASSERT_TRUE(host.StepUntil([&] { return manager.panVelocity() == Vec3(); }));
  EXPECT_GT(std::abs(manager.panVelocity().x), -1);
  const float stopped = X();
  host.Step(5);
  EXPECT_EQ(X(), stopped);
  EXPECT_GE(X(), -manager.LimitCameraPositionX);
}

TEST_F(CameraManagerTest, TheLimitFollowsTheScreensShape) {
  const int width = Screen::width(), height = Screen::height();
  const float dpi = Screen::dpi();
  const struct {
    int width, height;
    float limit;
  } screens[] = {{1080, 2340, 3.55f}, {1080, 1920, 2.7f}};
  for (const auto& screen : screens) {
    Screen::SetMetrics(screen.width, screen.height, dpi);
    // Zeroed so that the value checked below can only come from Setup.
    manager.LimitCameraPositionX = 0;
    manager.Setup();
    EXPECT_FLOAT_EQ(manager.LimitCameraPositionX, screen.limit) << screen.height;
  }
  // The drags use pixels of the original screen, so its size must be back first. The limit stays
  // at 2.7 from the last Setup, and 450 pixels, or 9 units, run well into it.
  Screen::SetMetrics(width, height, dpi);
  host.Drag(Middle + Vec2{-200, 0}, Middle + Vec2{250, 0}, 20);
  EXPECT_FLOAT_EQ(X(), -2.7f);
  host.Drag(Middle + Vec2{250, 0}, Middle + Vec2{-250, 0}, 20);
  host.Advance(2);
  EXPECT_FLOAT_EQ(X(), 2.7f);
}

TEST_F(CameraManagerTest, ASecondFingerReAnchorsAtTheMidpoint) {
  host.Pointer(Action::Down, Middle, 0);
  host.Pointer(Action::Move, Middle + Vec2{50, 0}, 0);
  // The first 50 pixels start the pan and set the anchor, and the next 50 move the camera by one
  // unit.
  host.Pointer(Action::Move, Middle + Vec2{100, 0}, 0);
  const float before = X();
  ASSERT_NEAR(before, -1, 1e-3);
  host.Pointer(Action::Down, Middle + Vec2{200, 0}, 1);
  EXPECT_NEAR(X(), before, 1e-4) << "no jump to the new midpoint";
  // The fingers go from 100 and 200 to 150 and 250, so their midpoint goes from 150 to 200: 50
  // pixels, or one unit.
  host.Pointer(Action::Move, Middle + Vec2{150, 0}, 0);
  host.Pointer(Action::Move, Middle + Vec2{250, 0}, 1);
  EXPECT_NEAR(X(), before - 1, 1e-3) << "the midpoint moved a unit";
  host.Pointer(Action::Up, Middle + Vec2{250, 0}, 1);
  const float single = X();
  // Without a new anchor, going from the midpoint at 200 to the single finger at 160 would shift
  // the camera by 0.8 units.
  host.Pointer(Action::Move, Middle + Vec2{160, 0}, 0);
  EXPECT_NEAR(X(), single, 1e-4) << "lifting one re-anchors too";
}

TEST_F(CameraManagerTest, ABlockedPanNeitherPansNorGlidesButDragsWork) {
  host.Drag(Middle, Middle + Vec2{100, 0});
  // Makes sure a glide is under way, so that the block has something to stop.
  ASSERT_NE(manager.panVelocity(), Vec3());
  manager.BlockPan = true;
  const float held = X();
  host.Step(10);
  EXPECT_EQ(X(), held);
  host.Drag(Middle, Middle + Vec2{-150, 0});
  EXPECT_EQ(X(), held);
  Take();
  // 60 pixels in 3 moves are 20 each, or 0.4 units, so even the first one passes the drag
  // threshold and every move reports a drag.
  host.Drag(StickerOnScreen(), StickerOnScreen() + Vec2{60, 0}, 3);
  // The release after a drag also counts as a ground tap, which only closes a hint.
  EXPECT_THAT(Take(), ElementsAre("start", "drag", "drag", "drag", "stop", "ground"));
}

TEST_F(CameraManagerTest, NothingHappensOverTheUserInterfaceAndAnOlderManagerGoes) {
  MakeEventSystem();
  MakeButton(MakeCanvas(nullptr, "Canvas").gameObject(), "Button", Placement::At({0, 0}, {200, 200}), nullptr);
  host.Step();  // drawn once, so that the pointer can find it
  host.Tap(Middle);
  // 40 pixels are 0.8 units, enough for a pan on open ground, so it is the button that stops it.
  host.Drag(Middle, Middle + Vec2{40, 0});
  EXPECT_THAT(Take(), IsEmpty());
  EXPECT_EQ(X(), 0);

  EXPECT_EQ(CameraManager::instance(), &manager);
  // Adding a second manager destroys the first. The handle turns false when that happens, which a
  // plain reference could not show, and the fixture's manager must not be used from then on.
  const Handle<CameraManager> older(&manager);
  auto& newer = GameObject::Create("Newer").AddComponent<CameraManager>();
  EXPECT_FALSE(older);
  EXPECT_EQ(CameraManager::instance(), &newer);
}

}  // namespace
}  // namespace Gameplay::Controllers
