/*
 * Sends presses, moves, cancels and drags through a headless host and checks which object is hit
 * and which handlers run, in what order. The handler components append entries to one log owned by
 * the fixture, and the tests empty it with Take, so an expectation covers what happened since the
 * previous Take. Hit asks the raycast directly and sends no event. Positions on the canvas are in
 * units from its centre, while pointer positions are in screen pixels, two units to the pixel.
 */
#include <gmock/gmock.h>

#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Mask.h"

namespace engine {
namespace {

using testing::ElementsAre;
using Action = PointerInput::Action;
using Calls = std::vector<std::string>;

constexpr Vec2 Middle{270, 480};

struct Clickable : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
  explicit Clickable(Calls* log) : calls(log) {}
  void OnPointerDown(const PointerEvent&) override { calls->push_back(name() + ".down"); }
  void OnPointerUp(const PointerEvent&) override { calls->push_back(name() + ".up"); }
  void OnPointerClick(const PointerEvent&) override { calls->push_back(name() + ".click"); }
  // Points at the fixture's log and does not own it, so the log must outlive the component.
  Calls* calls;
};

// Kept apart from Clickable so that a test chooses whether enter and exit are logged: a tap on a
// plain Box gives down, up and click alone.
struct Hoverable : Clickable, IPointerEnterHandler, IPointerExitHandler {
  using Clickable::Clickable;
  void OnPointerEnter(const PointerEvent&) override { calls->push_back(name() + ".enter"); }
  void OnPointerExit(const PointerEvent&) override { calls->push_back(name() + ".exit"); }
};

// Entries carry no object name, so two of these in one test could not be told apart in the log.
struct Draggable : Component, IDragHandler {
  explicit Draggable(Calls* log) : calls(log) {}
  void OnBeginDrag(const PointerEvent&) override { calls->push_back("begin"); }
  void OnDrag(const PointerEvent&) override { calls->push_back("drag"); }
  void OnEndDrag(const PointerEvent&) override { calls->push_back("end"); }
  Calls* calls;
};

struct Pointers : testing::Test {
  // Declared before the host and so destroyed after it, which keeps the components' pointers valid
  // while the host is torn down.
  Calls calls;
  HeadlessHost host;
  // Members are initialised in order of declaration, so the host exists before the event system
  // and the canvas are made.
  EventSystem& events = MakeEventSystem();
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();

  // 100 screen pixels across.
  GameObject& Box(GameObject& parent, const char* name, Vec2 position = {}) {
    // The image gives the raycast something to hit and Clickable makes it log. A position of
    // {-300, 0} puts the centre at pixel 270 - 150 = 120, so the box spans 70 to 170 across.
    return MakeImage(parent, name, Placement::At(position, {200, 200}), nullptr)
        .gameObject()
        .AddComponent<Clickable>(&calls)
        .gameObject();
  }
  std::string Hit(Vec2 at = Middle) { return EventSystem::Raycast(at) ? EventSystem::Raycast(at)->name() : "nothing"; }
  Calls Take() { return std::exchange(calls, {}); }
};

TEST_F(Pointers, TheFrontmostIsHitByCanvasOrderThenHierarchy) {
  GameObject& first = Box(canvas, "first");
  Box(canvas, "second");
  EXPECT_EQ(Hit(), "second");

  // Made later but with order -1, so the new canvas lies behind the first one despite its age.
  Canvas& other = MakeCanvas(nullptr, "Other", -1);
  Box(other.gameObject(), "other");
  EXPECT_EQ(Hit(), "second");
  other.sortingOrder = 1;
  EXPECT_EQ(Hit(), "other");

  // A nested canvas keeps its parent's place until overrideSorting is set; the 9 alone changes
  // nothing.
  Canvas& highlight = first.AddComponent<Canvas>();
  highlight.sortingOrder = 9;
  EXPECT_EQ(Hit(), "other");
  highlight.overrideSorting = true;
  EXPECT_EQ(Hit(), "first");
  EXPECT_EQ(Hit({0, 0}), "nothing");
}

TEST_F(Pointers, MasksGroupsAndZeroScaleLetThePointerThrough) {
  Box(canvas, "behind");
  // The panel is 20 pixels across and its child 100. At 30 pixels from the middle the pointer is
  // inside "front" but outside the mask, so it falls through to "behind".
  GameObject& panel = MakeRect(canvas, "panel", Placement::At({}, {40, 40}));
  Box(panel, "front");
  panel.AddComponent<Mask>();
  EXPECT_EQ(Hit(), "front");
  EXPECT_EQ(Hit(Middle + Vec2{30, 0}), "behind");

  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  // Transparency by itself does not let the pointer through; blocksRaycasts decides that.
  group.alpha = 0;
  EXPECT_EQ(Hit(), "front");
  group.blocksRaycasts = false;
  EXPECT_EQ(Hit(), "behind");
  // Blocking is switched back on first, so the miss that follows can come from the zero scale
  // alone.
  group.blocksRaycasts = true;
  panel.transform().SetLocalScale({});
  EXPECT_EQ(Hit(), "behind");
}

TEST_F(Pointers, AButtonInALockedGroupSwallowsTheTap) {
  Box(canvas, "behind");
  GameObject& panel = MakeRect(canvas, "panel", Placement::Fill());
  MakeButton(panel, "button", Placement::Fill(), nullptr).onClick.Add([this] { calls.push_back("pressed"); });
  CanvasGroup& group = panel.AddComponent<CanvasGroup>();
  // The locked button is still hit but does not act. The Take below spans both taps: one "pressed"
  // and nothing from "behind" shows that the first tap was neither acted on nor passed down.
  group.interactable = false;
  host.Tap(Middle);
  EXPECT_TRUE(EventSystem::IsPointerOverGameObject());
  group.interactable = true;
  host.Tap(Middle);
  EXPECT_THAT(Take(), ElementsAre("pressed"));
}

TEST_F(Pointers, AClickSurvivesAWobbleButNotADragOrLeaving) {
  GameObject& list = MakeRect(canvas, "list", Placement::Fill());
  // The icon covers the item and has no handlers, so the press goes up to the item.
  MakeImage(Box(list, "item"), "icon", Placement::Fill(), nullptr);
  // The release at x 470 is outside the item, which ends at 320, so there is no click. Nothing
  // handles drags yet.
  host.Drag(Middle, Middle + Vec2{200, 0}, 1);
  EXPECT_THAT(Take(), ElementsAre("item.down", "item.up"));

  list.AddComponent<Draggable>(&calls);
  // Five pixels stay below the distance that starts a drag, so the press still ends as a click.
  host.Drag(Middle, Middle + Vec2{5, 0});
  EXPECT_THAT(Take(), ElementsAre("item.down", "item.up", "item.click"));
  // The release at x 300 is still on the item, yet there is no click: once the drag begins on the
  // list, the item gets its up and loses the press. That is why "item.up" comes before "begin".
  host.Drag(Middle, Middle + Vec2{30, 0}, 2);
  EXPECT_THAT(Take(), ElementsAre("item.down", "item.up", "begin", "drag", "drag", "end"));

  host.Pointer(Action::Down, Middle);
  host.Pointer(Action::Cancel, Middle);
  EXPECT_THAT(Take(), ElementsAre("item.down", "item.up"));
}

TEST_F(Pointers, FingersAreTrackedApartAndASecondEventSystemAddsNothing) {
  // Were the second system to dispatch as well, the entries below would appear twice.
  MakeEventSystem();
  Box(canvas, "left", {-300, 0});
  GameObject& right = Box(canvas, "right", {300, 0});
  host.Pointer(Action::Down, {120, 480}, 0);
  host.Pointer(Action::Down, {420, 480}, 1);
  // The second finger is still down on this box. Its release must reach nothing and log no error,
  // while the first finger keeps its own target and clicks.
  DestroyImmediate(&right);
  host.Pointer(Action::Up, {420, 480}, 1);
  host.Pointer(Action::Up, {120, 480}, 0);
  EXPECT_THAT(Take(), ElementsAre("left.down", "right.down", "left.up", "left.click"));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(Pointers, AFingerEntersWhatItPressesAndLeavesWhenItSlidesOffOrLifts) {
  // 100 pixels across at each side; the shop button sits on the left, nothing on the right.
  GameObject& shop = MakeImage(canvas, "shop", Placement::At({-300, 0}, {200, 200}), nullptr).gameObject();
  shop.AddComponent<Hoverable>(&calls);
  // A child without handlers of its own counts as its parent.
  MakeImage(shop, "icon", Placement::At({}, {100, 100}), nullptr);
  Box(canvas, "play", {300, 0});

  host.Tap({120, 480});
  EXPECT_THAT(Take(), ElementsAre("shop.enter", "shop.down", "shop.up", "shop.click", "shop.exit"));

  // The shop spans x 70 to 170. The move to 125 stays inside and logs nothing, 270 leaves, 130
  // enters again, and the cancel gives up and exit without a click.
  host.Pointer(Action::Down, {120, 480});
  host.Pointer(Action::Move, {125, 480});
  host.Pointer(Action::Move, {270, 480});
  host.Pointer(Action::Move, {130, 480});
  host.Pointer(Action::Cancel, {130, 480});
  EXPECT_THAT(Take(), ElementsAre("shop.enter", "shop.down", "shop.exit", "shop.enter", "shop.up", "shop.exit"));

  // Pressing elsewhere enters nothing, and a destroyed target is never told.
  host.Tap({420, 480});
  EXPECT_THAT(Take(), ElementsAre("play.down", "play.up", "play.click"));
  host.Pointer(Action::Down, {120, 480});
  DestroyImmediate(&shop);
  host.Pointer(Action::Up, {120, 480});
  EXPECT_THAT(Take(), ElementsAre("shop.enter", "shop.down"));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(Pointers, ACameraCanvasFollowsItsCamera) {
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  camera.transform().SetPosition({7, -3, -10});
  canvas.GetComponent<Canvas>()->worldCamera = &camera;
  GameObject& box = Box(canvas, "box", {0, 480});
  // The canvas is placed by its camera during a frame, so positions are read after one. With a
  // view 10 units high, 480 of 1920 canvas units is 2.5, and -3 + 2.5 = -0.5.
  host.Step();
  EXPECT_LT(Vec2::Distance(box.transform().position().xy(), {7, -0.5f}), 1e-4);
  // The same 480 units are 240 pixels above the middle, hence y 720.
  EXPECT_EQ(Hit({270, 720}), "box");
}

}  // namespace
}  // namespace engine
