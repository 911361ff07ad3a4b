/*
 * Runs the screen manager through scene switches, views, popups and loading on a headless host and
 * compares the callbacks its screens receive, as one string in exact order. Each registered scene
 * builds a Spy that appends to the fixture's log, and a full-size button on it shows which screen
 * a tap reaches. Tests act, let frames pass, then take the log, which also empties it for the next
 * check. Frame counts matter: many cases interrupt a fade or an animation at a chosen frame.
 */
#include "framework/scenes/SceneManager.h"

#include <gmock/gmock.h>

#include "framework/scenes/ErrorNotice.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/scenes/animations/KivoPopupAnimation.h"
#include "framework/scenes/animations/LumoSceneAnimation.h"
#include "framework/scenes/animations/LumoSceneAnimation2.h"
#include "framework/scenes/animations/SceneCanvasAnimation.h"
#include "framework/scenes/animations/SceneLegacyAnimation.h"
#include "framework/startup/G.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "platform/testing/HeadlessHost.h"

namespace Qx {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Screens = SceneManager;

// Writes its callbacks down as "Name.callback", marked with '!' when it gets one while inactive.
struct Spy : Controller {
  Spy(std::string sceneName, std::string* log) : name(std::move(sceneName)), calls(log) {}
  std::string SceneName() const override { return name; }
  void Note(const std::string& what) {
    *calls += (calls->empty() ? "" : " ") + name + "." + what + (gameObject().activeInHierarchy() ? "" : "!");
  }
  void OnActive(const DataPtr&) override { Note("active"); }
  void OnFocus(bool isFocus) override { Note(isFocus ? "focus" : "blur"); }
  void OnShown() override {
    Note("shown");
    // Runs after the note, so whatever the test hooks in here finds "shown" already in the log.
    onShown();
  }
  void OnHidden() override { Note("hidden"); }
  void OnKeyBack() override { Note("back"); }

  std::string name;
  std::string* calls;
  Delegate<> onShown;
};

struct SceneManagerTest : testing::Test {
  using Decorate = std::function<void(Spy&, GameObject& canvas)>;

  // Each test starts with Home open and at rest. Settle also throws away the callbacks of that
  // opening, so a test's first log holds only its own.
  SceneManagerTest() {
    Screens::SetSceneFadeTime(0.25f);
    Screens::SetSceneAnimationTime(0.25f);
    for (const char* name : {"Home", "Game", "Shop", "Box"}) Add(name);
    Screens::Scene("Home", true);
    Settle();
  }
  void Add(const std::string& name, Decorate decorate = {}) {
    // The builder runs each time the scene is loaded, and screens then points to the newest
    // instance. The captured this is fine as long as the scenes are used within the test.
    SceneLoader::Register(name, [=, this] {
      const auto [spy, canvas] = BuildScreen<Spy>(name, &calls);
      // The button fills the canvas, so a tap is noted by the screen that gets it, and an empty
      // result means that something blocked it.
      MakeButton(canvas, "Button", Placement::Fill(), nullptr).onClick.Add([screen = &spy] { screen->Note("tap"); });
      if (decorate) decorate(spy, canvas);
      screens[name] = &spy;
    });
  }
  std::string Take() { return std::exchange(calls, {}); }
  std::string Settle() {
    // Long enough for the fades and animations set to 0.25 above to run out.
    host.Advance(1);
    return Take();
  }
  std::string Tap() {
    host.Tap({270, 480});
    return Take();
  }
  int Depth(const char* name) { return screens[name]->Supporter->m_CanvasArray[0]->sortingOrder; }

  // Declared before host and so destroyed after it: a Spy that lives until the host is torn down
  // still has a string to write to.
  std::string calls;
  HeadlessHost host;
  std::map<std::string, Handle<Spy>> screens;
};

// The rows form one sequence, each starting from the stack the last one left. A full-screen view
// hides the screen below and closing it shows that screen again, while an overlay only takes its
// focus. Scene with true closes everything before the new screen opens; with false the old scene
// is hidden after the new one has focus.
TEST_F(SceneManagerTest, CallbacksRunInTheirFixedOrder) {
  const struct {
    std::function<void()> action;
    const char* expected;
  } steps[] = {
      {[] { Screens::View("Box", false, true); }, "Home.blur Box.active Box.focus Box.shown"},
      {[] { Screens::Close(true); }, "Box.blur Box.hidden! Home.focus"},
      {[] { Screens::View("Shop", true, true); }, "Home.blur Shop.active Shop.focus Shop.shown Home.hidden!"},
      {[] { Screens::Close(true); }, "Shop.blur Shop.hidden! Home.focus Home.shown"},
      {[] { Screens::View("Shop", true, false); }, "Home.blur Shop.active Shop.focus Shop.shown Home.hidden!"},
      {[] { Screens::Close(false); }, "Shop.blur Shop.hidden! Home.focus Home.shown"},
      {[] { Screens::Popup("Box", true); }, "Home.blur Box.active Box.focus Box.shown"},
      {[] { Screens::Scene("Game", true); },
       "Box.blur Box.hidden! Home.blur Home.hidden! Game.active Game.focus Game.shown"},
      {[] { Screens::Scene("Game", false); }, ""},
      {[] { Screens::Scene("Home", false); }, "Game.blur Home.active Home.focus Game.hidden! Home.shown"},
      {[] { Screens::Scene("Game", false); }, "Home.blur Game.active Game.focus Home.hidden! Game.shown"},
      {[] { Screens::View("Shop", false, true); }, "Game.blur Shop.active Shop.focus Shop.shown"},
      {[] { Screens::View("Box", false, true); }, "Shop.blur Box.active Box.focus Box.shown"},
      {[] { Screens::Scene("Game", false); }, "Shop.blur Shop.hidden! Box.blur Box.hidden! Game.focus"},
      {[] { Screens::Reset(); }, "Game.blur Game.hidden! Game.active Game.focus Game.shown"},
  };
  for (const auto& step : steps) {
    step.action();
    // An assertion rather than an expectation, because the later rows make no sense once one has
    // gone wrong.
    ASSERT_EQ(Settle(), step.expected);
    ASSERT_EQ(Tap(), Screens::Top()->SceneName() + ".tap") << "after " << step.expected;
  }
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(SceneManagerTest, TheOpenersAndTheGlobalCallbacksFollowTheScreensOwn) {
  // These notes skip Spy::Note and carry their own leading space, which keeps the log in one
  // format.
  const auto note = [this](const char* what) { return [this, what](Controller&) { calls += what; }; };
  ControllerSupporter::OnOpen().Add(note(" open"));
  ControllerSupporter::OnClose().Add(note(" close"));
  Screens::OnSceneOpen().Add(note(" sceneOpen"));
  const auto data = std::make_shared<Data>(note(" dataShown"), note(" dataHidden"));

  Screens::Scene("Game", true, data);
  // For each event the screen's own callback comes first, then the one its opener passed as data,
  // then the global one. Home was opened without data, so only "close" follows its hiding.
  EXPECT_EQ(Settle(), "Home.blur Home.hidden! close Game.active Game.focus sceneOpen Game.shown dataShown open");
  Screens::View("Shop", true, true);
  // For a full-screen view sceneOpen waits until the covered screen is hidden.
  EXPECT_EQ(Settle(), "Game.blur Shop.active Shop.focus Shop.shown open Game.hidden! dataHidden close sceneOpen");
}

TEST_F(SceneManagerTest, AnAnimatedShowStartsOnTheFourthFrameUnlessClosedBefore) {
  Screens::View("Box", false, false);
  host.Step();
  Screens::Close(false);
  Screens::View("Box", false, true);
  Take();
  // Box has no animation, so its show is over as soon as it starts. Three silent frames and a
  // report on the next one pin down the delay.
  host.Step(3);
  EXPECT_EQ(Take(), "");
  host.Step();
  EXPECT_EQ(Take(), "Box.shown");

  Screens::Close(false);
  Screens::View("Box", false, true);
  Take();
  host.Step(2);
  // Closed after two frames, the show must never report, although its fourth frame passes below.
  // The close waits in the same way and acts on its own fourth frame.
  Screens::Close(true);
  host.Step(3);
  EXPECT_EQ(Take(), "");
  host.Step();
  EXPECT_EQ(Take(), "Box.blur Box.hidden! Home.focus");
}

TEST_F(SceneManagerTest, CanvasesAreRenumberedFromTheScreensDepth) {
  std::vector<Handle<Canvas>> canvases;
  Add("Layered", [&](Spy& spy, GameObject&) {
    // The orders 5, 1, 1 are only relative. Sorted with ties kept in place and counted from the
    // screen's depth of 20, they become 22, 20 and 21.
    for (const int order : {5, 1, 1}) canvases.emplace_back(&MakeCanvas(&spy.gameObject(), "Canvas", order));
    spy.Supporter->m_CanvasArray = canvases;
  });
  Screens::SetLoadingSceneName("Game");
  for (const char* name : {"Box", "Layered"}) {
    Screens::View(name, false, true);
    Settle();
  }
  // The popup is opened twice to show that its shield is not added again: the canvas must still
  // have two children, the shield first and thus behind the button.
  for (int i = 0; i < 2; ++i) {
    if (i > 0) Screens::Close(false);
    Screens::Popup("Shop", true);
    Settle();
  }
  // Views are stacked in steps of 10 above the scene, whereas popups and the loading screen have
  // depths of their own, 90 and 99, above them.
  EXPECT_THAT((std::array{Depth("Home"), Depth("Box"), Depth("Shop"), Depth("Game")}), ElementsAre(0, 10, 90, 99));
  EXPECT_THAT((std::array{canvases[0]->sortingOrder, canvases[1]->sortingOrder, canvases[2]->sortingOrder}),
              ElementsAre(22, 20, 21));
  const GameObject& popup = *screens["Shop"]->gameObject().Find("Canvas");
  EXPECT_EQ(popup.childCount(), 2);
  EXPECT_EQ(popup.GetChild(0).GetComponent<Image>()->color, Screens::ShieldColor());
}

TEST_F(SceneManagerTest, TheShieldDarkensBlocksAndClearsDuringASwitch) {
  SoftwareDisplay display;
  // Reads one channel of a pixel near the corner: 255 is an unshaded screen, and lower means the
  // shield is darker.
  const auto brightness = [&] { return display.Draw().Pixel({5, 5}) & 255; };
  Screens::Scene("Game", true);
  EXPECT_EQ(Tap(), "");
  host.Step(6);
  EXPECT_NEAR(brightness(), 120, 20);
  host.Step(9);
  // Game opens while the shield is dark, and its "shown" is still to come, since that waits for
  // the shield to clear.
  EXPECT_EQ(Take(), "Home.blur Home.hidden! Game.active Game.focus");
  EXPECT_LT(brightness(), 40u);

  Screens::View("Box", false, false);
  host.Step(5);
  EXPECT_TRUE(Screens::ActiveShield()) << "an overlay must not cut the fade short";
  Settle();
  EXPECT_EQ(brightness(), 255u);
  Screens::Close(true);
  // During an animated close the shield is active but clear: it blocks input without changing the
  // picture.
  host.Step();
  EXPECT_TRUE(Screens::ActiveShield());
  EXPECT_EQ(brightness(), 255u);
}

TEST_F(SceneManagerTest, AFadeTimeOfZeroCompletesAtOnce) {
  Screens::SetSceneFadeTime(0);
  Screens::Scene("Game", true);
  // A single frame has to do the whole switch and lift the shield, or the tap below would get
  // nowhere.
  host.Step();
  EXPECT_EQ(Take(), "Home.blur Home.hidden! Game.active Game.focus Game.shown");
  EXPECT_EQ(Tap(), "Game.tap");
}

TEST_F(SceneManagerTest, TheBackKeyReachesOnlyTheTopScreenAndOnlyAtRest) {
  Screens::SetLoadingSceneName("Shop");
  const struct {
    std::function<void()> action;
    const char* expected;
  } steps[] = {{[] {}, "Home.back"},
               {[] { Screens::View("Box", false, true); }, ""},
               {[] {}, "Box.back"},
               {[] { Screens::Close(true); }, ""},
               {[] { Screens::Scene("Game", true); }, ""},
               {[] { ASSERT_TRUE(Screens::Loading(true)); }, ""},
               {[] { Screens::Loading(false); }, "Game.back"}};
  for (const auto& step : steps) {
    // Settle ends what the previous row began, then the key is pressed one frame after this row's
    // action. So opening Box swallows the key, and the next row, which does nothing, finds Box at
    // rest and gets "Box.back".
    Settle();
    step.action();
    host.Step();
    Take();
    host.Press(Key::Back);
    EXPECT_EQ(Take(), step.expected);
  }
}

TEST_F(SceneManagerTest, TheLatestSwitchWinsOverWhatWasStillPending) {
  Screens::View("Box", false, true);
  // Box is still on its way in, and asking for it again at this point is an error rather than a
  // second request.
  EXPECT_THROW(Screens::View("Box", false, true), InvalidStateError);
  Screens::Scene("Shop", true);
  host.Step(5);
  // Shop's fade is five frames old and Box was never shown. Neither may leave a trace in the log;
  // only Game opens.
  Screens::Scene("Game", true);
  EXPECT_EQ(Settle(), "Home.blur Home.hidden! Game.active Game.focus Game.shown");
}

TEST_F(SceneManagerTest, ASwitchAskedForWhileASceneOpensIsCarriedOut) {
  std::string next;
  Screens::OnSceneOpen().Add([&next](Controller&) {
    // The name is taken out before the switch is requested, so the scene opened by it does not ask
    // for another and the chain ends after one.
    if (!next.empty()) Screens::Scene(std::exchange(next, {}), true);
  });
  // The second round asks for Game while Game is opening, which must hide it and open it afresh.
  for (const std::string name : {"Shop", "Game"}) {
    next = name;
    Screens::Scene("Game", true);
    EXPECT_THAT(Settle(), testing::EndsWith("Game.hidden! " + name + ".active " + name + ".focus " + name + ".shown"));
    EXPECT_EQ(Tap(), name + ".tap");
  }
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(SceneManagerTest, TheScreenAFullScreenViewUncoversIsShownEvenUnderAChainedPopup) {
  Screens::View("Box", false, false);
  Settle();
  Screens::Close(false);
  // The second callback of Data runs when Shop is hidden, so Box opens in the middle of the close.
  // Home still has to get its "shown", and before Box does.
  Screens::View("Shop", true, true,
                std::make_shared<Data>(nullptr, [](Controller&) { Screens::View("Box", false, true); }));
  Settle();
  Screens::Close(true);
  EXPECT_THAT(Settle(), testing::EndsWith("Box.focus Home.shown Box.shown"));
}

TEST_F(SceneManagerTest, AViewReopenedAtAnyMomentOfItsHideEndsUpOpen) {
  Add("Slide", [](Spy& spy, GameObject& canvas) {
    MakeRect(canvas, "Panel", Placement::Fill()).AddComponent<SceneCanvasAnimation>().Animate(spy);
  });
  Screens::View("Slide", false, true);
  Settle();
  // Reopens the view 0 to 21 frames into its close, which takes in the wait before the motion and
  // the motion itself. An old hide that finishes late would leave the screen closed, and the tap
  // would miss it.
  for (int frames = 0; frames < 22; ++frames) {
    Screens::Close(true);
    host.Step(frames);
    Screens::View("Slide", false, true);
    Settle();
    ASSERT_EQ(Tap(), "Slide.tap") << frames;
  }
}

TEST_F(SceneManagerTest, ASceneThatCannotOpenIsLoggedAndTheGameStaysUsable) {
  SceneLoader::Register("Broken", [] { throw IoError("no art"); });
  // This scene loads, but the screen in it answers to "Home", so the manager cannot find the one
  // it asked for.
  SceneLoader::Register("Twin", [this] { BuildScreen<Spy>("Home", &calls); });
  const std::function<void()> attempts[] = {
      [] { Screens::View("Nowhere", false, true); }, [] { Screens::Scene("Nowhere", true); },
      [] { Screens::View("Broken", true, true); },   [] { Screens::Scene("Broken", true); },
      [] { Screens::Scene("Broken", false); },       [] { Screens::View("Twin", false, true); }};
  for (const auto& attempt : attempts) {
    // Cleared each time so that every attempt has to log an error of its own.
    host.log().Clear();
    attempt();
    Settle();
    EXPECT_THAT(host.log().Errors(), testing::Not(IsEmpty()));
    EXPECT_EQ(Tap(), "Home.tap") << host.log().Text();
  }
}

TEST_F(SceneManagerTest, OddStacksStillCloseDownToAWorkingScreen) {
  const auto open = [this](const char* name, bool fullScreen) {
    Screens::View(name, fullScreen, true);
    Settle();
  };
  // Box is opened on top of itself; two closes must lead back to Home and not beyond it.
  open("Box", false);
  open("Box", false);
  for (int i = 0; i < 2; ++i) {
    Screens::Close(true);
    Settle();
  }
  EXPECT_EQ(Tap(), "Home.tap");

  open("Shop", true);
  open("Box", false);
  // Takes down the overlay and the full-screen view beneath it in one call.
  Screens::BackToScene(true);
  Settle();
  EXPECT_EQ(Tap(), "Home.tap");
}

TEST_F(SceneManagerTest, AScreenWithoutItsServiceShowsAMessage) {
  // No profile service is installed here, so reaching through the handle raises an error inside
  // the screen's callback. It must end up as a notice naming the service.
  Add("Needy", [](Spy& spy, GameObject&) { spy.onShown = [] { G::ProfileService().operator->(); }; });
  Screens::View("Needy", false, true);
  Settle();
  GameObject* notice = GameObject::FindInWorld(ErrorNotice::ObjectName);
  ASSERT_TRUE(notice);
  EXPECT_THAT(notice->Find("Panel/Message")->GetComponent<Text>()->text, testing::HasSubstr("player profile"));
  host.Tap(Canvas::LocalToScreen(notice->Find("Panel/OK")->transform()));
  // The notice covers the screen until OK is tapped; this tap proves that it is gone and Needy
  // works.
  EXPECT_EQ(Tap(), "Needy.tap");
}

TEST_F(SceneManagerTest, EveryAnimationRunsBetweenItsPosesAndReportsOnce) {
  using Panel = RectTransform;
  // Each variant adds one animation to a panel and measures a single number that it changes.
  // hidden and shown are that number at both ends, and frames is the frame, counted from the
  // request, on which the show reports.
  const struct {
    const char* name;
    std::function<SceneAnimation&(Panel&, CanvasGroup&)> add;
    std::function<float(Panel&)> measure;
    float hidden, shown;
    int frames;
  } variants[] = {
      {"Slide",
       [](Panel& p, CanvasGroup&) -> SceneAnimation& {
         auto& a = p.gameObject().AddComponent<SceneCanvasAnimation>();
         a.m_AnimationDirection = SceneCanvasAnimation::AnimationDirection::FROM_BOTTOM;
         return a;
       },
       [](Panel& p) { return p.anchoredPosition.y; }, -1920, 0, 19},
      {"Clips",
       [](Panel& p, CanvasGroup&) -> SceneAnimation& {
         auto& player = p.gameObject().AddComponent<ClipPlayer>();
         // The clips turn the panel between 90 and 0 degrees. They are keyed to different lengths,
         // 2 and 1, yet the show reports on frame 20, close to the others.
         player.AddClip(AnimationClip("Show").Animate(AnimationClip::Property::Rotation, {{0, 90}, {2, 0}}));
         player.AddClip(AnimationClip("Hide").Animate(AnimationClip::Property::Rotation, {{0, 0}, {1, 90}}));
         return p.gameObject().AddComponent<SceneLegacyAnimation>();
       },
       [](Panel& p) { return p.localRotation(); }, 90, 0, 20},
      {"Grow",
       [](Panel& p, CanvasGroup& group) -> SceneAnimation& {
         auto& a = p.gameObject().AddComponent<LumoSceneAnimation>();
         a._bg = &p;
         a._canvasGroup = &group;
         return a;
       },
       [](Panel& p) { return p.rect().height; }, 0, 1920, 19},
      {"Grow2",
       [](Panel& p, CanvasGroup& group) -> SceneAnimation& {
         // Unlike the variant above, the panel has a fixed size, so it grows to its own height of
         // 400 and not to the canvas height.
         p.anchorMin = p.anchorMax = Align::Center;
         p.sizeDelta = {600, 400};
         auto& a = p.gameObject().AddComponent<LumoSceneAnimation2>();
         a._bg = &p;
         a._canvasGroup = &group;
         return a;
       },
       [](Panel& p) { return p.rect().height; }, 0, 400, 19},
      {"Zoom",
       [](Panel& p, CanvasGroup& group) -> SceneAnimation& {
         auto& a = p.gameObject().AddComponent<Utils::KivoPopupAnimation>();
         a._panel = &p;
         a._bg = &group;
         return a;
       },
       [](Panel& p) { return p.localScale().x; }, 0, 1, 19},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    const std::string name = v.name;
    Handle<Panel> panel;
    // The builder refers to locals of this pass, so the scene must not be built again once the
    // pass is over.
    Add(name, [&](Spy& spy, GameObject& canvas) {
      panel = &RectTransform::Of(MakeRect(canvas, "Panel", Placement::Fill()));
      v.add(*panel, canvas.AddComponent<CanvasGroup>()).Animate(spy);
    });
    Screens::View(name, false, false);
    // Without animation the panel must stand exactly in its shown pose after one frame.
    host.Step();
    EXPECT_EQ(v.measure(*panel), v.shown);
    Screens::Close(true);
    Settle();
    EXPECT_EQ(v.measure(*panel), v.hidden);

    Screens::View(name, false, true);
    Take();
    host.Step(11);
    // Some variants count down, such as the rotation from 90 to 0, so the bounds are ordered
    // before comparing.
    EXPECT_GT(v.measure(*panel), std::min(v.hidden, v.shown));
    EXPECT_LT(v.measure(*panel), std::max(v.hidden, v.shown));
    // Eleven frames have passed. For a variant of 19, seven more lead to frame 18, which must be
    // silent, and the next one reports.
    host.Step(v.frames - 12);
    EXPECT_EQ(Take(), "");
    host.Step();
    EXPECT_EQ(Take(), name + ".shown");

    Screens::Close(false);
    Screens::View(name, false, true);
    // Eight frames in, the motion has begun. Closing without animation must drop it at once and
    // put the panel back in its hidden pose.
    host.Step(8);
    Screens::Close(false);
    Take();
    EXPECT_EQ(Settle(), "") << "a show cut short must not report later";
    EXPECT_EQ(v.measure(*panel), v.hidden);
  }
}

}  // namespace
}  // namespace Qx
