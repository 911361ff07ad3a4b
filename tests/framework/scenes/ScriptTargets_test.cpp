/*
 * Drives two real screens by visible text and object name, as a script would, and counts the taps
 * that reach their buttons. The counters live outside the scene builders, so they show whether a
 * tap on a covered button got through.
 */
#include <gmock/gmock.h>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "platform/scene/SceneLoader.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/UiProbe.h"

namespace Qx {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Screen : Controller {
  explicit Screen(std::string sceneName) : name(std::move(sceneName)) {}
  std::string SceneName() const override { return name; }
  std::string name;
};

// What a script sees of real screens: a popup's shield keeps taps off the screen below it.
TEST(ScriptTargets, APopupsShieldHidesTheScreenBelowFromTaps) {
  HeadlessHost host;
  int plays = 0, closes = 0;
  SceneLoader::Register("Home", [&] {
    const auto screen = BuildScreen<Screen>("Home");
    Button& play = MakeButton(screen.canvas, "Play", Placement::At({0, -400}, {400, 160}), nullptr);
    // A child of the button, so a tap aimed at this text lands on Play.
    MakeText(play.gameObject(), "Label", Placement::Fill(), "Start", 48, Color::Black());
    play.onClick.Add([&] { ++plays; });
  });
  SceneLoader::Register("Box", [&] {
    const auto screen = BuildScreen<Screen>("Box");
    MakeButton(screen.canvas, "Close", Placement::At({0, 0}, {300, 120}), nullptr).onClick.Add([&] {
      ++closes;
      SceneManager::Close(false);
    });
  });
  SceneManager::Scene("Home", true);
  host.Step();
  // One step after the scene is requested the fade still covers it, hence the wait before the
  // first tap.
  EXPECT_FALSE(UiProbe::Find("Start")) << "behind the fade's shield";
  ASSERT_TRUE(host.WaitFor("Start"));
  ASSERT_TRUE(host.TapOn("Start"));
  EXPECT_EQ(plays, 1);

  SceneManager::Popup("Box", false);
  ASSERT_TRUE(host.WaitFor("Box")) << "a screen is found by its name";
  EXPECT_THAT(SceneManager::OpenScreens(), ElementsAre("Home", "Box"));
  EXPECT_FALSE(UiProbe::Find("Home"));
  EXPECT_FALSE(UiProbe::Find("Play"));
  // The refused tap must not count either: plays is 1 before it and 2 after the last tap on Play.
  EXPECT_FALSE(host.TapOn("Start"));
  ASSERT_TRUE(host.TapOn("Close"));
  // Gives the popup time to close before the screens are listed again.
  host.Advance(1);

  EXPECT_THAT(SceneManager::OpenScreens(), ElementsAre("Home"));
  EXPECT_FALSE(UiProbe::Find("Box"));
  EXPECT_TRUE(UiProbe::Find("Home"));
  EXPECT_TRUE(host.TapOn("Play"));
  EXPECT_EQ(plays, 2);
  EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace Qx
