/*
 * Exercises the tutorial controller: its lifetime, the phase it starts from the stored step, its
 * popup and backdrop, and the coroutines that wait for the player. Start creates the controller
 * from a JSON profile but leaves Init to the test. The tests then call single operations and step
 * the headless host by fractions of a second, comparing state before, during and after an
 * animation. Helpers turn the drawn interface into pixel rectangles, so that the layout of the
 * messages can be checked as well.
 */
#include "hub/tutorial/TutorialController.h"

#include <gmock/gmock.h>

#include "hub/dailyreward/DailyRewardController.h"
#include "hub/home/Home.h"
#include "hub/popups/ReceiveReward.h"
#include "framework/ui/WidgetBuilders.h"
#include "platform/core/Time.h"
#include "profile/ProfileService.h"
#include "hub/tutorial/TutorialTexts.h"
#include "platform/device/Screen.h"
#include "platform/ui/UiProbe.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

namespace Gameplay::Controllers {
namespace {

using namespace engine;
using test_support::AnalyticsEvents;
using testing::Contains;
using testing::Not;
using ButtonName = TutorialController::TutorialConfig::ButtonName;

struct TutorialControllerTest : testing::Test {
  HeadlessHost host;
  // Null until Start has run; Run and PopupScale both go through it.
  TutorialController* tutorial = nullptr;

  TutorialController& Start(const std::string& profileJson) {
    test_support::StartHub(host, profileJson);
    tutorial = &TutorialController::Create();
    return *tutorial;
  }
  // Steps until the task has ended; returns the seconds of game time it took.
  float RunUntilDone(const TaskHandle& task, int maxFrames = 600) {
    const float began = Time::time();
    // An expectation, not an assertion, because gtest's fatal assertions can't be used in a
    // function that returns a value. A task that never ends is reported and the time is still
    // returned.
    EXPECT_TRUE(host.StepUntil([&] { return !task.IsRunning(); }, maxFrames));
    return Time::time() - began;
  }
  // The tutorial itself runs the task, as it does with its own phases.
  TaskHandle Run(Task task) { return tutorial->StartCoroutine(std::move(task)); }
  float PopupScale() const { return tutorial->_popupPanel->localScale().x; }
};

// Where a part of the popup is drawn, in screen pixels.
Rect PopupPart(const char* name) {
  // Matches the end of the path, so the parents above the popup don't matter; the first match
  // wins.
  for (const UiElement& element : UiProbe::Elements()) {
    if (element.path.ends_with(std::string("Popup/") + name)) return element.rect;
  }
  // The failure has to be recorded here: an empty rectangle overlaps nothing and would pass the
  // layout check unnoticed.
  ADD_FAILURE() << "no " << name << " in the popup";
  return {};
}

// The rectangle that a text's lines cover, rather than the box they are laid out in.
Rect Inked(Text& text) {
  const Rect box = PopupPart(text.gameObject().name().c_str());
  // Converts layout units to pixels by comparing the drawn width with the laid-out one, which
  // takes in the popup's current scale.
  const float pixelsPerUnit = box.width / text.transform().rect().width;
  const Vec2 size = text.preferredSize() * pixelsPerUnit;
  // The free space is shared out by the alignment: in a box 400 wide, a text 300 wide with an
  // alignment of 0.5 starts 50 from the edge.
  return {box.x + (box.width - size.x) * text.alignment.x, box.y + (box.height - size.y) * text.alignment.y, size.x,
          size.y};
}

bool Inside(const Rect& inner, const Rect& outer) {
  // Touching edges still count as inside.
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() && inner.yMax() <= outer.yMax();
}

TEST_F(TutorialControllerTest, IsOneInstanceThatSurvivesScenesAndIsGoneOnceDestroyed) {
  test_support::RegisterStandIns({"Home"});
  auto& created = Start(R"({"TutorialStep":1})");
  host.Step();
  EXPECT_EQ(TutorialController::GetInstance(), &created);
  test_support::OpenScene(host, "Home");
  ASSERT_EQ(TutorialController::GetInstance(), &created) << "kept across the scene load";
  Destroy(&created.gameObject());
  host.Step();
  EXPECT_EQ(TutorialController::GetInstance(), nullptr);
}

TEST_F(TutorialControllerTest, InitStartsThePhaseOfTheStoredStepOrEndsAPassedTutorial) {
  // For a stored step, whether the controller outlives Init and whether a phase is then running.
  struct Case {
    int step;
    bool keeps, runs;
  };
  // Steps 0 to 2 each start a phase, 3 ends the tutorial, and 7 keeps the controller with no phase
  // running.
  for (const Case c : {Case{0, true, true}, {1, true, true}, {2, true, true}, {3, false, false}, {7, true, false}}) {
    SCOPED_TRACE(c.step);
    host.Restart();
    HeadlessHost& fresh = host;
    test_support::StartHub(fresh, R"({"TutorialStep":)" + std::to_string(c.step) + R"(,"Silver":500,"Gold":7,)" +
                                      R"("Stickers":[{"Id":3,"PlaygroundId":0}]})");
    auto& created = TutorialController::Create();
    fresh.Step();
    created.Init();
    fresh.Step(2);
    EXPECT_EQ(TutorialController::GetInstance() != nullptr, c.keeps);
    // Where the tutorial has ended, the controller is gone and the reference must not be used any
    // more.
    if (!c.keeps) continue;
    EXPECT_EQ(created.Phase().IsRunning(), c.runs);
    const auto& profile = *G::ProfileService();
    // Step 0 starts over and clears fish and stickers; later steps leave the profile's 500 silver,
    // 7 gold and sticker alone.
    const bool reset = c.step == 0;
    EXPECT_EQ(profile.Silver(), reset ? 0 : 500);
    EXPECT_EQ(profile.Gold(), reset ? 0 : 7);
    EXPECT_EQ(profile.CurrentStickers().empty(), reset);
    EXPECT_TRUE(created.NeedClosePopup());
    EXPECT_FALSE(created._backer->activeSelf());
    EXPECT_EQ(created._popupPanel->localScale().x, 0);
  }
}

TEST_F(TutorialControllerTest, PopupOpensClosesAndCrossFadesItsText) {
  test_support::RegisterStandIns({"Home"});
  // Step 7 keeps the controller alive with no phase running, so nothing but the test moves the
  // popup. The tests below rely on the same step.
  Start(R"({"TutorialStep":7})");
  tutorial->Init();
  test_support::OpenScene(host, "Home");
  tutorial->showPopup("Hello\nthere");
  EXPECT_TRUE(tutorial->_backer->activeSelf());
  EXPECT_EQ(tutorial->_popupContent->text, "Hello\nthere");
  // Halfway through the opening the scale lies strictly between 0 and 1; after 0.55 s in all it
  // must have arrived.
  host.Advance(0.25);
  EXPECT_GT(PopupScale(), 0);
  EXPECT_LT(PopupScale(), 1);
  host.Advance(0.3);
  EXPECT_FLOAT_EQ(PopupScale(), 1);

  // Kept open: the text fades out, changes and fades back in, and an acknowledgement only marks it read.
  tutorial->SetNeedClosePopup(false);
  tutorial->showPopup("Second");
  host.Advance(0.25);
  // The old text stays while it fades out, and the new one is set when it can't be seen. At 0.55 s
  // the fade-in is still under way.
  EXPECT_EQ(tutorial->_popupContent->text, "Hello\nthere");
  host.Advance(0.3);
  EXPECT_EQ(tutorial->_popupContent->text, "Second");
  EXPECT_LT(tutorial->_popupContent->color.a, 1);
  EXPECT_FALSE(tutorial->IsClosedPopup());
  host.TapOn("_next");
  host.Step();
  // Counts as closed for whoever waits on it, although the popup stays at full size.
  EXPECT_TRUE(tutorial->IsClosedPopup());
  EXPECT_FLOAT_EQ(tutorial->_popupContent->color.a, 1) << "the fade was completed";
  EXPECT_FLOAT_EQ(PopupScale(), 1);

  // Closing: an acknowledgement during the opening finishes it first, then the close runs its 0.3 s.
  tutorial->SetNeedClosePopup(true);
  tutorial->closePopup();
  // Longer than the closing takes, so the next text opens a closed popup and does not cross-fade.
  host.Advance(0.4);
  tutorial->showPopup("Third");
  host.Advance(0.1);
  tutorial->nextStep();  // what _continue does; the opening popup is still too small to hit
  host.Step();
  // One step into the closing: the popup has begun to shrink but must not yet count as closed.
  EXPECT_FALSE(tutorial->IsClosedPopup());
  EXPECT_LT(PopupScale(), 1);
  host.Advance(0.35);
  EXPECT_TRUE(tutorial->IsClosedPopup());
  EXPECT_FLOAT_EQ(PopupScale(), 0);
  EXPECT_TRUE(tutorial->_backer->activeSelf()) << "closing leaves the backdrop to the phases";
}

TEST_F(TutorialControllerTest, EveryMessageStandsClearOfKivosPictureAndTheButtonsInsideThePopup) {
  namespace Texts = TutorialTexts;
  test_support::RegisterStandIns({"Home"});
  Start(R"({"TutorialStep":7})");
  tutorial->Init();
  test_support::OpenScene(host, "Home");
  // The phases move the popup down over the gift panel and up over the daily challenges.
  const auto moved = [](const char* text) {
    if (text == Texts::FreeGift || text == Texts::FirstSticker) return -180.0f;
    return text == Texts::DailyChallengeHint ? 300.0f : 0.0f;
  };
  // Comes to 75 pixels, which the popup has to leave free at one end of the screen's height.
  constexpr float BannerPixels = 150.0f / 2;
  for (std::size_t index = 0; index < Texts::All.size(); ++index) {
    const char* stored = Texts::All[index];
    SCOPED_TRACE(stored);
    tutorial->movePopupTo(moved(stored));
    tutorial->showPopup(Texts::Lines(stored));
    // Measured once the popup is fully open, since the rectangles grow with its scale.
    host.Advance(0.6);
    const Rect text = Inked(*tutorial->_popupContent), panel = PopupPart("Bubble");
    EXPECT_TRUE(Inside(text, panel));
    for (const char* part : {"Kivo", "BubbleIcon", "_continue", "_next"}) {
      const Rect overlap = text.Intersection(PopupPart(part));
      // The area is compared, so rectangles that merely touch along an edge pass.
      EXPECT_EQ(overlap.width * overlap.height, 0) << part;
    }
    EXPECT_TRUE(Inside(panel, {0, 0, static_cast<float>(Screen::width()), Screen::height() - BannerPixels}));
    test_support::Shot("tutorial-popup-" + std::to_string(index + 1));
    // Closes the popup, so that the next message opens from scratch at its own position.
    tutorial->nextStep();
    host.Advance(0.4);
    // The move is relative and has to be undone; otherwise two messages at -180 would leave the
    // popup at -360.
    tutorial->movePopupTo(-moved(stored));
  }
}

TEST_F(TutorialControllerTest, HighlightLiftsAControlAboveTheBackdropAndUnhighlightPutsItBack) {
  test_support::RegisterStandIns({"Home"});
  Start(R"({"TutorialStep":7})");
  tutorial->Init();
  test_support::OpenScene(host, "Home");
  GameObject& canvas = *GameObject::FindInWorld("Canvas");
  auto& button = UI::MakeXButton(canvas, "Target", Placement::At({0, 0}, {300, 120}), "Go");
  int taps = 0;
  // Counts the taps that really reach the button, which tells a blocked tap from one let through.
  button.OnClicked.Add({&button, [&taps](UI::XButton&) { ++taps; }});
  host.Step();

  tutorial->backdrop(true);
  host.TapOn("Target");
  host.Step();
  EXPECT_EQ(taps, 0) << "the backdrop takes the tap";

  tutorial->highlightObject(&button.gameObject());
  // A null object is accepted and leaves the earlier highlight in place, as the checks below show.
  tutorial->highlightObject(nullptr);
  // The backdrop starts out transparent and fades in over the following half second.
  EXPECT_FLOAT_EQ(tutorial->_backerCanvasGroup->alpha, 0);
  host.Advance(0.5);
  EXPECT_FLOAT_EQ(tutorial->_backerCanvasGroup->alpha, TutorialController::BackdropAlpha);
  const auto* lifted = button.gameObject().GetComponent<Canvas>();
  ASSERT_NE(lifted, nullptr);
  EXPECT_TRUE(lifted->overrideSorting);
  // The canvas of its own, with its own sorting order, is what brings the button in front of the
  // backdrop.
  EXPECT_EQ(lifted->sortingOrder, TutorialController::HighlightSortingOrder);
  host.TapOn("Target");
  host.Step();
  EXPECT_EQ(taps, 1);

  tutorial->unHighlightObject(&button.gameObject());
  // The second call finds nothing left to undo and has to be harmless.
  tutorial->unHighlightObject(&button.gameObject());
  EXPECT_EQ(button.gameObject().GetComponent<Canvas>(), nullptr);
  EXPECT_TRUE(tutorial->_backer->activeSelf());
  host.TapOn("Target");
  host.Step();
  // Still 1: the backdrop remains up and covers the button again.
  EXPECT_EQ(taps, 1);
}

TEST_F(TutorialControllerTest, WaitsEndOnTheirConditionAfterTheirDelay) {
  test_support::RegisterStandIns({"Home", "Playground"});
  Start(R"({"TutorialStep":7})");
  tutorial->Init();
  test_support::OpenScene(host, "Home");
  ASSERT_EQ(tutorial->CurrentSceneName(), "Home");

  // The screen shown last ends the wait at once, plus its 0.25 s.
  EXPECT_NEAR(RunUntilDone(Run(tutorial->waitForOpenScene("Home"))), 0.25f, 0.04f);
  // Started before its scene is shown, so it has to keep waiting through the whole second that
  // follows.
  const TaskHandle playground = Run(tutorial->waitForOpenScene("Playground"));
  host.Advance(1);
  EXPECT_TRUE(playground.IsRunning());
  Qx::SceneManager::Scene("Playground", true);
  ASSERT_TRUE(host.StepUntil([this] { return tutorial->CurrentSceneName() == "Playground"; }));
  EXPECT_NEAR(RunUntilDone(playground), 0.25f, 0.04f);

  // A tap during the closing delay of one button wait is not lost for the next.
  GameObject& canvas = *GameObject::FindInWorld("Canvas");
  auto& play = UI::MakeXButton(canvas, "PlayBt", Placement::At({0, -300}, {300, 120}), "Play");
  // Ties the button to the name under which its tap is reported; the same button can be tied to
  // another name later.
  tutorial->awaitControl(play, ButtonName::FlappyBirdPlayBt);
  const TaskHandle click = Run(tutorial->waitForButtonClick(ButtonName::FlappyBirdPlayBt));
  host.Step(3);
  const float tapped = Time::time();
  host.TapOn("PlayBt");
  host.Step();
  // The wait takes the name as soon as it sees the tap and clears it, and then sits out its 0.2 s.
  // That leaves room for a new name in the meantime.
  EXPECT_EQ(tutorial->BtNameClicked(), "");
  EXPECT_EQ(tutorial->LastButtonName(), "");
  // Falls within those 0.2 s, so the first wait is still running when the second tap comes.
  tutorial->awaitControl(play, ButtonName::GachaSpinBt);
  host.TapOn("PlayBt");
  RunUntilDone(click);
  // Measured from the first tap: the second one must not lengthen the delay.
  EXPECT_NEAR(Time::time() - tapped, 0.2f, 0.05f);
  EXPECT_EQ(tutorial->BtNameClicked(), ButtonName::GachaSpinBt) << "the tap during the delay still counts";
  // The tap is already on record, so this wait costs no more than its delay.
  EXPECT_NEAR(RunUntilDone(Run(tutorial->waitForButtonClick(ButtonName::GachaSpinBt))), 0.2f, 0.04f);

  bool done = false;
  // The condition reads the local flag by reference, so the test can end the wait by setting it.
  const TaskHandle action = Run(tutorial->waitForCompleteAction([&done] { return done; }));
  host.Advance(0.5);
  EXPECT_TRUE(action.IsRunning());
  done = true;
  EXPECT_NEAR(RunUntilDone(action), 0.2f, 0.04f);

  tutorial->showPopup("Read me");
  const TaskHandle popup = Run(tutorial->waitForClosePopup());
  host.Advance(0.6);
  EXPECT_TRUE(popup.IsRunning());
  // Stands in for the player's acknowledgement; the wait goes on until the popup has finished
  // closing.
  tutorial->nextStep();
  EXPECT_NEAR(RunUntilDone(popup), 0.5f, 0.05f) << "the 0.3 s close and the 0.2 s delay";
}

TEST_F(TutorialControllerTest, ScreensRegisterWhenShownAndUnregisterWhenHidden) {
  test_support::RegisterStandIns({"Shop", "Playground"});
  // The real home screen is needed here, because it is the screen itself that registers with the
  // tutorial.
  SceneLoader::Register("Home", Scenes::Home::Build);
  Start(R"({"TutorialStep":7})");
  tutorial->Init();
  test_support::OpenScene(host, "Home");
  EXPECT_NE(dynamic_cast<Scenes::Home*>(tutorial->HomeController()), nullptr);
  Qx::SceneManager::View("Shop", true, true);
  test_support::SettleScreens(host);
  // The home screen is still loaded under the shop, but a covered screen must not stay registered,
  // or the tutorial would point at controls the player can't see.
  EXPECT_EQ(tutorial->HomeController(), nullptr);
  Qx::SceneManager::Close(true);
  test_support::SettleScreens(host);
  EXPECT_NE(tutorial->HomeController(), nullptr) << "registered again once the view above it has gone";
}

}  // namespace
}  // namespace Gameplay::Controllers
