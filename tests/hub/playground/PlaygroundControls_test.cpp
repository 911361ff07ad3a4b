/*
 * Checks the playground's own controls: the lucky-draw button with its countdown, the scene each
 * button opens and the record it passes, and which controls are shown during the tutorial. Open
 * starts a profile and shows the playground, and SpunAgo moves the last spin and refocuses the
 * screen, since the cooldown is worked out on focus. Between focuses the countdown label runs on
 * game time by itself, so label and button can disagree for a while, and several tests pin down
 * exactly that.
 */
#include <gmock/gmock.h>

#include "framework/scenes/ScreenBuilder.h"
#include "hub/collection/GameCollectionData.h"
#include "hub/gacha/GachaMachine.h"
#include "hub/luckydraw/ComebackLater.h"
#include "hub/luckydraw/LuckyDrawController.h"
#include "hub/shop/ShopController.h"
#include "framework/utils/TimeHelper.h"
#include "platform/core/LocalClock.h"
#include "platform/ui/Canvas.h"
#include "tests/hub/playground/PlaygroundScreen.h"
#include "tests/support/Shot.h"

namespace Scenes {
namespace {

using namespace engine;
using Screens = Qx::SceneManager;

// Shows nothing and only answers with the name it was registered under, which is enough to tell
// where a button led.
struct StandIn : Qx::Controller {
  explicit StandIn(std::string sceneName) : name(std::move(sceneName)) {}
  std::string SceneName() const override { return name; }
  std::string name;
};

struct PlaygroundControlsTest : testing::Test {
  PlaygroundControlsTest() {
    // The factories outlive this loop and hold a bare pointer, which works because the names are
    // string literals.
    for (const char* name : {"Home", "MiniGameCollection", "Gacha"})
      SceneLoader::Register(name, [name] { Qx::BuildScreen<StandIn>(name); });
    // The popups that open over the playground are the game's own.
    SceneLoader::Register(C::Scenes::Shop, ShopController::Build);
    SceneLoader::Register(C::Scenes::LuckyDraw, LuckyDrawController::Build);
    SceneLoader::Register(C::Scenes::Popups::ComebackLater, Popups::ComebackLater::Build);
  }
  // Makes every test here fail on a logged error, even when its own checks pass.
  void TearDown() override { EXPECT_THAT(host.log().Errors(), testing::IsEmpty()); }
  Playground& Open(const std::string& profileJson, int playgroundId = 0) {
    // Replaces any earlier screen and begins with a new profile. Calling screen->Open instead
    // shows a playground again and keeps the profile.
    screen.emplace(host, profileJson);
    return screen->Open(playgroundId);
  }
  // The profile's last lucky-draw spin, `secondsAgo` before now, then the screen refocused as a closed popup does.
  void SpunAgo(double secondsAgo) {
    G::ProfileService()->SetLastTimeSpinLuckyDraw(
        Utils::TimeHelper::GetNow() - std::chrono::duration_cast<DateTime::Duration>(std::chrono::duration<double>(secondsAgo)));
    // The new time has no effect on the button or the label until the screen gets focus.
    playground().OnFocus(true);
  }
  void Tap(const Component& widget) {
    host.Tap(Canvas::LocalToScreen(widget.transform()));
    test_support::SettleScreens(host);
  }
  Playground& playground() { return screen->Screen(); }
  static bool Shown(const Component& widget) { return widget.gameObject().activeInHierarchy(); }
  // An empty text stands for a hidden label, so one comparison covers both whether it is shown and
  // what it says.
  std::string Countdown() { return Shown(*playground().LuckyDrawCountDown) ? playground().LuckyDrawCountDown->Value() : ""; }

  HeadlessHost host;
  std::optional<test_support::PlaygroundScreen> screen;
};

constexpr const char* Finished = R"({"TutorialStep":3,"Silver":500})";

TEST_F(PlaygroundControlsTest, TheLuckyDrawCooldownReadsMinutesAndSeconds) {
  auto& screen = Open(Finished);
  EXPECT_TRUE(screen.LuckyDrawBtn->Enable()) << "never spun";
  EXPECT_EQ(Countdown(), "");
  // The cooldown is 900 seconds and the label drops fractions: 890.5 leaves 9.5 and shows 00:09,
  // 54.3 leaves 845.7 and shows 14:05. At 896 the button is off, yet the last 4 seconds get no
  // label. A spin 100 seconds in the future leaves 1000, shown as 16:40.
  const struct {
    double ago;
    bool enabled;
    const char* shown;
  } cases[] = {{900, true, ""}, {896, false, ""}, {840, false, "01:00"}, {890.5, false, "00:09"},
               {54.3, false, "14:05"}, {-100, false, "16:40"}};
  for (const auto& c : cases) {
    SpunAgo(c.ago);
    EXPECT_EQ(screen.LuckyDrawBtn->Enable(), c.enabled) << c.ago;
    EXPECT_EQ(Countdown(), c.shown) << c.ago;
  }
}

TEST_F(PlaygroundControlsTest, TheCountdownRunsInGameTimeAndLeavesTheButtonOffUntilTheNextFocus) {
  auto& screen = Open(Finished);
  SpunAgo(890);
  EXPECT_EQ(Countdown(), "00:10");
  host.Advance(3);
  EXPECT_EQ(Countdown(), "00:07");
  host.Advance(8);
  EXPECT_EQ(Countdown(), "") << "hidden at zero";
  // 11 seconds have passed with 10 left on the label, but the button is switched on only by a
  // focus. It still reacts to the tap and opens ComebackLater with a duration of zero or less.
  EXPECT_FALSE(screen.LuckyDrawBtn->Enable());
  Tap(*screen.LuckyDrawBtn);
  ASSERT_EQ(Screens::Top()->SceneName(), "ComebackLater");
  const auto* data = dynamic_cast<const Popups::ComebackLater::ComebackLaterData*>(Screens::Top()->SceneData().Data.get());
  ASSERT_TRUE(data);
  EXPECT_LE(data->Duration, 0);
  Screens::Close(true);
  test_support::SettleScreens(host);
  // Closing the popup gives the playground focus again, and by now the spin is over 900 seconds
  // old.
  EXPECT_TRUE(screen.LuckyDrawBtn->Enable()) << "refocused";
}

TEST_F(PlaygroundControlsTest, FourSecondsLeftShowNoCountdownAndTheTapTellsThem) {
  auto& screen = Open(Finished);
  SpunAgo(896);
  host.Advance(2);
  Tap(*screen.LuckyDrawBtn);
  ASSERT_EQ(Screens::Top()->SceneName(), "ComebackLater");
  // Still 4 and not 2: with no label shown, the 2 seconds of game time are not taken off, so the
  // popup gets the value worked out at the last focus. The cast to a reference throws if the
  // record has another type.
  EXPECT_NEAR(dynamic_cast<const Popups::ComebackLater::ComebackLaterData&>(*Screens::Top()->SceneData().Data).Duration, 4, 0.01);
}
TEST_F(PlaygroundControlsTest, EachButtonLeadsOnWithItsRecord) {
  const struct {
    const char* button;
    const char* screen;
    const char* tap;
  } cases[] = {{"PlayBtn", "MiniGameCollection", "btn_play_playground"},
               {"MoreStickerBtn", "Gacha", "btn_gacha_playground"},
               {"LuckyDrawBtn", "LuckyDraw", "btn_lucky_draw_playground"},
               {"BackBtn", "Home", ""}};
  // Starts the profile once; each round then reopens playground 1, because the previous button has
  // led away from it. The player has never spun, so LuckyDrawBtn goes to the wheel and not to
  // ComebackLater.
  Open(Finished, 1);
  for (const auto& c : cases) {
    screen->Open(1);
    ASSERT_TRUE(host.TapOn(c.button)) << c.button;
    test_support::SettleScreens(host);
    ASSERT_EQ(Screens::Top()->SceneName(), c.screen);
    const Qx::Data* data = Screens::Top()->SceneData().Data.get();
    if (std::string(c.screen) == "MiniGameCollection") {
      const auto& record = dynamic_cast<const GameCollectionData&>(*data);
      EXPECT_EQ(record.PreviousScene, "Playground");
      EXPECT_EQ(record.PlaygroundId, 1);
    } else if (std::string(c.screen) == "Gacha") {
      EXPECT_EQ(dynamic_cast<const Gacha::GachaMachine::GachaMachineData&>(*data).PlaygroundId, 1);
    } else {
      EXPECT_EQ(data, nullptr);
    }
    // An empty string means that no tap event is checked for that button.
    if (*c.tap) {
      EXPECT_THAT(test_support::AnalyticsEvents("event_logging"),
                  testing::Contains(testing::HasSubstr(std::string("BUTTON_ID:text=") + c.tap)));
    }
  }
}

TEST_F(PlaygroundControlsTest, TheShopHidesPlayUntilItClosesAndRefreshesTheCounters) {
  auto& screen = Open(Finished);
  // Two visits show that hiding and restoring Play can be repeated. Silver is added while the shop
  // is open, so the counter can read 500 + 100 + 100 = 700 only if closing the shop refreshes it.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(host.TapOn("ShopBtn"));
    test_support::SettleScreens(host);
    ASSERT_EQ(Screens::Top()->SceneName(), "Shop");
    EXPECT_FALSE(screen.PlayBtn->gameObject().activeSelf());
    G::ProfileService()->AddSilver(100);
    Screens::Close(true);
    test_support::SettleScreens(host);
    EXPECT_TRUE(Shown(*screen.PlayBtn));
  }
  EXPECT_EQ(screen.PlaygroundController->FishPanel().SilverFishValue->Value(), "700");
  ASSERT_TRUE(host.TapOn("MoreSilversBt"));
  test_support::SettleScreens(host);
  EXPECT_EQ(Screens::Top()->SceneName(), "Shop");
  Screens::Close(true);
  test_support::SettleScreens(host);
  EXPECT_EQ(Screens::Top()->SceneName(), "Playground") << "one shop, closed once";
}

TEST_F(PlaygroundControlsTest, TheTutorialStepsKeepPlayAndTheSilverShopAway) {
  auto& screen = Open(R"({"TutorialStep":0,"Silver":500})");
  screen.ShowAllUI();
  host.Step();
  // The button can be tapped at step 0, but the tap must lead nowhere.
  EXPECT_TRUE(host.TapOn("MoreSilversBt"));
  test_support::SettleScreens(host);
  EXPECT_EQ(Screens::Top()->SceneName(), "Playground") << "no shop at step 0";
  screen.PlayBtn->gameObject().SetActive(false);
  // For a finished player, focus after the shop brings Play back; at step 0 it must leave the
  // button hidden.
  screen.OnFocus(true);
  EXPECT_FALSE(screen.PlayBtn->gameObject().activeSelf());

  screen.HideSomeUI();
  EXPECT_TRUE(Shown(screen.PlaygroundController->FishPanel()));
  EXPECT_FALSE(Shown(*screen.BackBtn) || Shown(*screen.PlayBtn));
  // ShowPlayButton returns the very button it shows, and brings it back without undoing the rest
  // of HideSomeUI.
  EXPECT_EQ(&screen.ShowPlayButton(), screen.PlayBtn.get());
  EXPECT_TRUE(Shown(*screen.PlayBtn));
  screen.HideAllUI();
  EXPECT_FALSE(Shown(screen.PlaygroundController->FishPanel()) || Shown(*screen.PlayBtn));
  EXPECT_EQ(screen.GetCurrencyPanel(), &screen.PlaygroundController->FishPanel().gameObject());
}

TEST_F(PlaygroundControlsTest, TheBannersStripStaysClear) {
  auto& screen = Open(Finished);
  // Leaves 800 seconds, so the countdown label is on screen for the picture.
  SpunAgo(100);
  host.Step();
  test_support::Shot("gacha-playground-countdown");
  for (const UI::XButton* button : screen.gameObject().GetComponentsInChildren<UI::XButton>()) {
    // The upper edge of each button, taken from its own rectangle and turned into screen pixels,
    // must stay below 885, which keeps the top 75 of the 960 pixels free.
    const Rect area = RectTransform::Of(button->gameObject()).rect();
    const Vec2 top = Canvas::LocalToScreen(button->transform(), {0, area.y + area.height});
    EXPECT_LT(top.y, 960 - 75) << button->name();
  }
}

}  // namespace
}  // namespace Scenes
