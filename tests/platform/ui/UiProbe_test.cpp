/*
 * Checks how UiProbe finds elements by name or shown text, reports their path, kind, screen
 * rectangle and tap point, and lists what is drawn or can be hit. The fixture builds a canvas with
 * a working button and a locked one, then runs a frame before the tests query them. TapOn uses the
 * same names and texts, and the fixture's counter shows whether a tap really reached the button.
 * Tests that change the layout or the groups step the host again before asking.
 */
#include <gmock/gmock.h>

#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiProbe.h"

namespace engine {
namespace {

using testing::Field;
using testing::Optional;

// A screen of 540x960 pixels on a canvas of 1080x1920 units: a unit is half a pixel.
struct Probe : testing::Test {
  // The members below are initialised before this body runs, so both buttons exist when the
  // handler and the label are attached.
  Probe() {
    MakeEventSystem();
    play.onClick.Add([this] { ++plays; });
    MakeText(play.gameObject(), "Label", Placement::Fill(), "Start game", 40, Color::Black()).raycastTarget = false;
    locked.interactable = false;
    host.Step();
  }

  HeadlessHost host;
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  Button& play = MakeButton(canvas, "Play", Placement::At({0, 200}, {400, 120}), nullptr);
  Button& locked = MakeButton(canvas, "Locked", Placement::At({0, -200}, {400, 120}), nullptr);
  int plays = 0;
};

TEST_F(Probe, TapsAnElementByItsNameOrByTheTextItShows) {
  const auto byName = UiProbe::Find("Play");
  // Stops the test here when nothing was found, because the lines below dereference the result.
  ASSERT_TRUE(byName);
  EXPECT_EQ(byName->path, "Canvas/Play");
  EXPECT_EQ(byName->kind, "button");
  // 400x120 units are 200x60 pixels and the centre is (270, 580); taking off half the size gives
  // the corner (170, 550).
  EXPECT_EQ(byName->rect, (Rect{170, 550, 200, 60}));  // from the bottom left, 100 pixels above the middle
  EXPECT_EQ(byName->point, (Vec2{270, 580}));

  // A label that lets the pointer through still counts: a tap there reaches its button.
  EXPECT_THAT(UiProbe::Find("Start game"), Optional(Field(&UiElement::path, "Canvas/Play/Label")));
  EXPECT_FALSE(UiProbe::Find("start game")) << "case counts";

  EXPECT_TRUE(host.TapOn("Play"));
  // The text belongs to the label, yet the tap counts as a press of Play, which brings the total
  // to 2.
  EXPECT_TRUE(host.TapOn("Start game"));
  EXPECT_EQ(plays, 2);
  EXPECT_FALSE(host.TapOn("Quit"));
}

TEST_F(Probe, DoesNotFindWhatAPointerCannotReach) {
  EXPECT_FALSE(UiProbe::Find("Locked")) << "not interactable";
  // Takes effect without another frame: the next Find already sees it.
  locked.interactable = true;
  EXPECT_TRUE(UiProbe::Find("Locked"));
  CanvasGroup& group = locked.gameObject().AddComponent<CanvasGroup>();
  // Each pair switches off one of the two settings, showing that either is enough to hide the
  // button.
  for (const auto& [interactable, blocks] : {std::pair{false, true}, {true, false}}) {
    group.interactable = interactable;
    group.blocksRaycasts = blocks;
    host.Step();
    EXPECT_FALSE(UiProbe::Find("Locked")) << interactable << blocks;
  }

  // A popup's shield over the screen, with the popup's own button on it.
  GameObject& popup = MakeCanvas(nullptr, "Popup", 10).gameObject();
  // The shield fills the screen on a canvas of higher order and takes the hits, so Play is
  // unreachable although the shield is partly transparent.
  MakeImage(popup, "Shield", Placement::Fill(), nullptr, {0, 0, 0, 0.6f});
  MakeButton(popup, "Close", Placement::At({0, 0}, {200, 100}), nullptr);
  host.Step();
  EXPECT_FALSE(UiProbe::Find("Play"));
  EXPECT_FALSE(UiProbe::Find("Start game"));
  EXPECT_FALSE(host.TapOn("Play"));
  EXPECT_TRUE(UiProbe::Find("Close"));
  EXPECT_EQ(plays, 0);

  // With the shield gone, Play can be missing for one reason only, its own inactive state.
  popup.SetActive(false);
  play.gameObject().SetActive(false);
  host.Step();
  EXPECT_FALSE(UiProbe::Find("Play")) << "inactive";
}

TEST_F(Probe, TapsTheVisiblePartOfAClippedElement) {
  GameObject& window = MakeImage(canvas, "Window", Placement::At({0, 600}, {400, 200}), nullptr).gameObject();
  window.AddComponent<Mask>();
  // The window spans y 730 to 830 in pixels and this button 780 to 880, which leaves 780 to 830
  // visible.
  MakeButton(window, "Half", Placement::At({0, 100}, {200, 200}), nullptr);  // its upper half sticks out
  host.Step();
  const auto half = UiProbe::Find("Half");
  ASSERT_TRUE(half);
  // The rectangle is the whole element, not cut by the mask; the clipping shows in the tap point
  // alone.
  EXPECT_EQ(half->rect, (Rect{220, 780, 100, 100}));
  EXPECT_EQ(half->point, (Vec2{270, 805})) << "the middle of the lower half, inside the window";
}

TEST_F(Probe, ListsEveryElementDrawnOrHitWithItsKindAndWorldObjectsByTheirColliders) {
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  // Half the view height: 960 pixels over 9.6 units.
  camera.orthographicSize = 4.8f;  // 100 pixels to the unit
  camera.transform().SetPosition({0, 0, -10});
  GameObject& sticker = GameObject::Create("Sticker");
  sticker.transform().SetPosition({-2, 3, 0});
  SpriteRenderer& drawn = sticker.AddComponent<SpriteRenderer>();
  drawn.sprite = Sprite::Square();
  // The collider is what lets the pointer hit the sprite.
  sticker.AddComponent<BoxCollider>().size = {1, 1, 1};
  MakeImage(canvas, "Clear", Placement::At({0, 0}, {100, 100}), nullptr, {1, 1, 1, 0}).raycastTarget = false;
  host.Step();

  std::vector<std::string> listed;
  for (const UiElement& element : UiProbe::Elements()) {
    // Writes the path and kind, then a word for each flag that is set. "Canvas/Locked button" has
    // no "hit" because the button is not interactable, yet it is listed because it is drawn.
    listed.push_back(element.path + ' ' + element.kind + (element.hit ? " hit" : "") + (element.world ? " world" : "") +
                     (element.text ? " '" + *element.text + "'" : ""));
  }
  // Drawn back to front: the world, then the canvas. The clear image is neither drawn nor hit.
  EXPECT_THAT(listed, testing::ElementsAre("Sticker sprite hit world", "Canvas/Play button hit",
                                           "Canvas/Play/Label text hit 'Start game'", "Canvas/Locked button"));
  const Rect shown = UiProbe::Find("Sticker")->rect;
  // The sticker's centre is at pixel (270 - 200, 480 + 300) = (70, 780), and half of its 100
  // pixels comes off both. The tolerance allows for float error in the projection.
  EXPECT_NEAR(shown.x, 20, 1e-3);
  EXPECT_NEAR(shown.y, 730, 1e-3);
  EXPECT_NEAR(shown.width, 100, 1e-3);
}

}  // namespace
}  // namespace engine
