/*
 * Registers four scenes whose controllers append each callback to a string, then opens and closes
 * them through SceneManager and compares the strings. First writes to its own log and the other
 * scenes share a second one, so the covered screen and the covering one are checked apart. Take
 * lets the transitions finish and empties the log it returns, so an expectation sees just the
 * calls since the last Take of that log.
 */
#include <gtest/gtest.h>

#include "framework/scenes/ScreenBuilder.h"
#include "framework/scenes/animations/SceneCanvasAnimation.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/Screens.h"

namespace Qx {
namespace {

using namespace engine;

// Writes down both the engine's and the screen framework's callbacks, in the order they come.
struct Recorder : Controller {
  Recorder(std::string sceneName, std::string* log) : name(std::move(sceneName)), calls(log) {}
  std::string SceneName() const override { return name; }
  void Note(const char* what) { *calls += (calls->empty() ? "" : " ") + std::string(what); }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnActive(const DataPtr&) override { Note("OnActive"); }
  void OnFocus(bool isFocus) override { Note(isFocus ? "OnFocus(true)" : "OnFocus(false)"); }
  void OnShown() override { Note("OnShown"); }
  void OnHidden() override { Note("OnHidden"); }

  std::string name;
  std::string* calls;
};

struct ScreenCallbackOrder : testing::Test {
  ScreenCallbackOrder() {
    SceneManager::SetSceneFadeTime(0.25f);
    SceneManager::SetSceneAnimationTime(0.25f);
    for (const char* name : {"First", "Second", "Over", "Bare"}) {
      SceneLoader::Register(name, [this, name] {
        // The names are char pointers, so one side is made a std::string to compare text and not
        // addresses.
        auto [screen, canvas] = BuildScreen<Recorder>(name, name == std::string("First") ? &first : &other);
        // Over is animated and Bare is not. That decides the end of a first opening: Start comes
        // before OnShown for Over, after it for Bare.
        if (name == std::string("Over")) canvas.AddComponent<SceneCanvasAnimation>().Animate(screen);
      });
    }
  }
  std::string Take(std::string& log) {
    test_support::SettleScreens(host);
    return std::exchange(log, {});
  }

  std::string first, other;  // before the host, which outlives them otherwise
  HeadlessHost host;
};

// The order below is the one Controller.h documents; keep the two together.
TEST_F(ScreenCallbackOrder, AsASceneAndAsAnOverlay) {
  SceneManager::Scene("First", true);
  EXPECT_EQ(Take(first), "Awake OnEnable OnActive OnFocus(true) Start OnShown");

  SceneManager::View("Bare", false, false);
  EXPECT_EQ(Take(other), "Awake OnEnable OnActive OnFocus(true) OnShown Start");
  SceneManager::Close(false);
  EXPECT_EQ(Take(other), "OnFocus(false) OnDisable OnHidden");
  // Nothing was taken from this log while Bare was open, so it holds both the loss and the return
  // of focus.
  EXPECT_EQ(Take(first), "OnFocus(false) OnFocus(true)");

  SceneManager::View("Over", false, true);
  EXPECT_EQ(Take(first), "OnFocus(false)");
  EXPECT_EQ(Take(other), "Awake OnEnable OnActive OnFocus(true) Start OnShown");
  SceneManager::Close(true);
  EXPECT_EQ(Take(other), "OnFocus(false) OnDisable OnHidden");
  EXPECT_EQ(Take(first), "OnFocus(true)");
  SceneManager::Popup("Over", true);
  // No Awake or Start this time: closing Over disabled it without OnDestroy, and the same
  // controller is enabled again.
  EXPECT_EQ(Take(other), "OnEnable OnActive OnFocus(true) OnShown");
  SceneManager::Close(true);
  Take(other);
  EXPECT_EQ(Take(first), "OnFocus(false) OnFocus(true)");

  SceneManager::View("Over", true, true);
  // With true as the second argument the screen below is disabled and hidden, where false took
  // just its focus.
  EXPECT_EQ(Take(first), "OnFocus(false) OnDisable OnHidden");
  SceneManager::Close(true);
  EXPECT_EQ(Take(first), "OnEnable OnFocus(true) OnShown");

  SceneManager::Scene("Second", true);
  Take(other);
  // Read without Take, since the call above has already settled the screens.
  EXPECT_EQ(first, "OnFocus(false) OnDisable OnHidden OnDestroy");
}

}  // namespace
}  // namespace Qx
