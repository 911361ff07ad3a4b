/*
 * Plays one visit from a prepared save to the settings screen and back, then starts again on the
 * same data to see that the choices last. The outcome is read from three places: the settings
 * store, the list of links the fixture collects, and the analytics events. The profile and
 * settings are written in the fixture's constructor because the game must find them when it is
 * launched.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "app/Game.h"
#include "framework/startup/C.h"
#include "platform/device/Device.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/HubScreens.h"

// A returning player meets the rate prompt on Home, says no, then turns music and sound off in the settings and
// follows their links, through the real start-up and scenes.
namespace {

using namespace engine;
using namespace test_support;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Step 3, today's reward already claimed, nothing else due: only the rate prompt has a reason to open.
constexpr const char* SeededProfile = R"({
  "TutorialStep": 3, "PlayTimes": 4, "Silver": 100,
  "LastClaimDailyRewardItemId": 3, "LastTimeClaimDailyReward": "2024-05-15T09:00:00",
  "LastTimeResetDailyReward": "2024-05-13T09:00:00"})";

// An empty name while no screen is open lets the waiting loops compare safely before the first
// screen exists.
std::string TopName() { return Qx::SceneManager::Top() ? Qx::SceneManager::Top()->SceneName() : ""; }

struct SettingsPlayThrough : testing::Test {
  SettingsPlayThrough() {
    WriteProfile(SeededProfile);
    auto& settings = Settings();
    settings.SetInt("is_enable_music", 1);
    settings.SetInt("is_enable_sound", 1);
    settings.SetInt(C::PlayerPrefKeys::Rate::CountOpenApp, 4);
    settings.Save();
  }
  void Launch() {
    // Keeps the address instead of opening it, and answers true as an opener that succeeded would.
    // It is set before the game starts, at each launch.
    Device::Get().openLink = [this](const std::string& url) {
      links.push_back(url);
      return true;
    };
    Game::Launch();
    ASSERT_TRUE(host.StepUntil([] { return Qx::SceneManager::CurrentSceneName() == C::Scenes::Home; }, 900));
    SettleScreens(host);
  }
  // The target has up to 300 frames to become tappable. The step afterwards lets the game act on
  // this tap before the next target is looked for.
  void Tap(const char* target) {
    ASSERT_TRUE(host.WaitFor(target, 300)) << target;
    ASSERT_TRUE(host.TapOn(target)) << target;
    host.Step();
  }

  HeadlessHost host;
  std::vector<std::string> links;
};

TEST_F(SettingsPlayThrough, NoToTheRatePromptThenTheSwitchesAndLinksOfTheSettings) {
  Launch();
  EXPECT_NE(TopName(), C::Scenes::Popups::Rate) << "the prompt waits a second after Home";
  // 120 frames are two seconds, which leaves room for the prompt's one-second wait and its
  // opening.
  ASSERT_TRUE(host.StepUntil([] { return TopName() == C::Scenes::Popups::Rate && ScreensSettled(); }, 120));
  Tap("NoBtn");
  SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::Home);

  Tap("MenuBtn");
  SettleScreens(host);
  ASSERT_EQ(TopName(), C::Scenes::Popups::Settings);
  Tap("MusicToggle");
  Tap("SoundToggle");
  Tap("AboutBtn");
  Tap("CloseAboutBt");
  Tap("PrivacyPolicyBt");
  Tap("RateBt");
  Tap("RateAppBt");
  Tap("CloseRateBt");
  Tap("BackBtn");
  SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::Home);

  auto& settings = Settings();
  EXPECT_EQ(settings.GetInt("is_enable_music"), 0);
  EXPECT_EQ(settings.GetInt("is_enable_sound"), 0);
  EXPECT_EQ(settings.GetInt(C::PlayerPrefKeys::Rate::AmountOpenAppShowRate), 10);
  EXPECT_EQ(settings.GetInt(C::PlayerPrefKeys::Rate::CountOpenApp), 0);
  EXPECT_EQ(settings.GetInt(C::PlayerPrefKeys::Rate::IsRateApp), 1);
  // Exactly these two links, in the order of the taps: the privacy policy first, the rating page
  // second.
  EXPECT_THAT(links, ElementsAre(C::Link::LinkPrivacyPolicy(), C::Link::LinkRateAppAndroid()));
  const auto events = AnalyticsEvents();
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("BUTTON_TAP"), HasSubstr("btn_menu_home"))));
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("SCREEN_VIEW"), HasSubstr("scr_settings"))));

  // The second start uses the same data folder. Three seconds are well beyond the one second the
  // prompt waited the first time, so a prompt that was still due would be on top by then.
  host.Restart();
  Launch();
  host.Advance(3);
  EXPECT_EQ(TopName(), C::Scenes::Home) << "the prompt comes once an installation";
  EXPECT_EQ(Settings().GetInt(C::PlayerPrefKeys::Rate::CountOpenApp), 0);
}

}  // namespace
