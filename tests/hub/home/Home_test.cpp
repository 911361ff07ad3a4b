/*
 * Checks which popups Home opens by itself, in what order and after what delay, and where its
 * pages and buttons lead. Each test writes a profile as JSON, starts the hub with it, opens Home
 * and steps a headless host frame by frame, so the delays are measured in simulated time. What
 * Home has done is read from the top scene, the profile flags, the settings and the logged
 * analytics events. Profile or settings changes must come after Start and before Home opens,
 * because the popup chain runs on opening and again when a scene above it closes.
 */
#include "hub/home/Home.h"

#include <gmock/gmock.h>

#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/GameCollectionData.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/popups/UnlockPlayground.h"
#include "hub/scenes/PlaygroundData.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

namespace Scenes {
namespace {

using namespace engine;
using namespace test_support;
using testing::Contains;
using testing::ElementsAre;

// Step 3 and the day's reward already claimed, unless a test says otherwise.
constexpr const char* Returning =
    R"({"TutorialStep":3,"LastClaimDailyRewardItemId":0,"LastTimeClaimDailyReward":"2024-05-15T08:00:00","LastTimeResetDailyReward":"2024-05-15T08:00:00")";

struct HomeTest : testing::Test {
  // Returning has no closing brace, so extra must be empty or begin with a comma, and the brace is
  // added last. A test may repeat a key that Returning already holds: "TutorialStep":2 after
  // "TutorialStep":3 works because the later value is the one that counts.
  void Start(const std::string& extra = "") {
    StartHub(host, std::string(Returning) + extra + "}");
    SceneLoader::Register(C::Scenes::Home, Home::Build);
    SceneLoader::Register(C::Scenes::Popups::DailyReward, Popups::DailyRewardController::Build);
    SceneLoader::Register(C::Scenes::Popups::DailyChallengeCompleted, Popups::DailyChallengeCompleted::Build);
    SceneLoader::Register(C::Scenes::Popups::UnlockPlayground, Popups::UnlockPlayground::Build);
    RegisterStandIns({C::Scenes::Playground, C::Scenes::Shop, C::Scenes::MiniGameCollection,
                      C::Scenes::Popups::Settings, C::Scenes::Popups::Rate});
  }
  Home& Screen() { return *GameObject::FindInWorld(C::Scenes::Home)->GetComponent<Home>(); }
  std::string Top() { return Qx::SceneManager::Top() ? Qx::SceneManager::Top()->SceneName() : ""; }
  // The popups in the order they opened, over `seconds`.
  std::vector<std::string> PopupsOver(double seconds) {
    // Counts a sixtieth of a second per step, so 0.7 seconds is about 42 frames. A name is
    // recorded when the top scene changes, which means that two popups opening within one frame
    // would show up as the upper one alone.
    std::vector<std::string> opened;
    for (double t = 0; t < seconds; t += 1.0 / 60) {
      const std::string before = Top();
      host.Step();
      // Falling back to Home, or to no scene at all, is a change too but not an opening. Closing
      // one popup to uncover another would still be recorded.
      if (Top() != before && Top() != C::Scenes::Home && !Top().empty()) opened.push_back(Top());
    }
    return opened;
  }

  HeadlessHost host;
};

TEST_F(HomeTest, LockedPlaygroundsShowTheirLocksAndLeadNowhere) {
  Start();
  OpenScene(host, C::Scenes::Home);
  EXPECT_FALSE(Screen()._lockPanels[0]->activeSelf());
  EXPECT_TRUE(Screen()._lockPanels[1]->activeSelf() && Screen()._lockPanels[2]->activeSelf());
  // Page 1 has to be in view before its button can be tapped, and the single step gives the scroll
  // a frame to take effect.
  Screen()._horizontalScrollSnap->GoToPage(1, false);
  host.Step();
  TapOn(host, "PlaygroundBtn1");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::Home);

  G::ProfileService()->UnlockPlayground();
  // With the flag cleared, no unlock popup is due when Home opens again, so nothing covers the
  // button about to be tapped.
  G::ProfileService()->SetNeedShowUnlockPlayground(false);
  OpenScene(host, C::Scenes::Home);
  EXPECT_FALSE(Screen()._lockPanels[1]->activeSelf());
  Screen()._horizontalScrollSnap->GoToPage(1, false);
  host.Step();
  TapOn(host, "PlaygroundBtn1");
  SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::Playground);
  EXPECT_EQ(std::dynamic_pointer_cast<PlaygroundData>(StandIn(C::Scenes::Playground)->received)->PlaygroundId, 1);
}

TEST_F(HomeTest, ThePageNamesItsPlaygroundAndLightsItsDot) {
  Start();
  OpenScene(host, C::Scenes::Home);
  const auto& playgrounds = G::DataService()->PlaygroundData();
  EXPECT_EQ(Screen().RoomText->Value(), playgrounds[0].Name);
  Shot("home-page-0");
  Screen()._horizontalScrollSnap->GoToPage(2);
  host.Advance(1);
  EXPECT_EQ(Screen().RoomText->Value(), playgrounds[2].Name);
  // A dot counts as lit when it carries the _dotActive sprite. Comparing the whole list also
  // proves that the dots of the pages left behind went out.
  std::vector<bool> lit;
  for (const auto& dot : Screen()._dots) lit.push_back(dot->_image->sprite == Screen()._dotActive);
  EXPECT_THAT(lit, ElementsAre(false, false, true));
  Shot("home-page-2");
}

TEST_F(HomeTest, AReturningPlayerGetsTheRewardThenTheBonusAndAfterTheRewardTheUnlock) {
  Start(
      R"(,"LastTimeClaimDailyReward":"2024-05-14T08:00:00","NeedShowUnlockPlayground":true,"UnlockPlaygroundCount":2)");
  G::ProfileService()->SetNeedShowDailyChallengeCompleted(true);  // after the day's roll cleared it
  // Loads the scene directly and settles it in view, so that the 0.4 seconds below start from a
  // known moment.
  Qx::SceneManager::Scene(C::Scenes::Home, true);
  ASSERT_TRUE(host.StepUntil([] { return GameObject::FindInWorld(C::Scenes::Home) != nullptr; }));
  SettleScreens(host);  // shown: the delays count from here
  host.Advance(0.4);
  EXPECT_EQ(Top(), C::Scenes::Home);
  // This window runs from 0.4 to 1.1 seconds after Home is shown. Both popups must open inside it,
  // the reward first, which leaves the bonus on top.
  EXPECT_THAT(PopupsOver(0.7), ElementsAre(C::Scenes::Popups::DailyReward, C::Scenes::Popups::DailyChallengeCompleted));
  EXPECT_FALSE(G::ProfileService()->NeedShowDailyChallengeCompleted());
  EXPECT_TRUE(G::ProfileService()->NeedShowUnlockPlayground()) << "it waits for the reward to close";
  SettleScreens(host);
  // This claims the bonus, the upper of the two popups. The reward beneath it must then be on top
  // again, and the next tap closes that one.
  TapOn(host, "ClaimBtn");
  SettleScreens(host);
  EXPECT_EQ(Top(), C::Scenes::Popups::DailyReward);
  TapOn(host, "CloseBtn");
  SettleScreens(host);
  // The unlock has a delay of its own, counted from the closing of the reward: nothing for 0.8
  // seconds, then the popup within the following 0.5.
  EXPECT_THAT(PopupsOver(0.8), testing::IsEmpty());
  EXPECT_THAT(PopupsOver(0.5), ElementsAre(C::Scenes::Popups::UnlockPlayground));
  EXPECT_FALSE(G::ProfileService()->NeedShowUnlockPlayground());
}

TEST_F(HomeTest, DuringTheTutorialOnlyTheUnlockAndTheBonusOpen) {
  Start(
      R"(,"TutorialStep":2,"LastTimeClaimDailyReward":"2024-05-14T08:00:00","NeedShowUnlockPlayground":true,"UnlockPlaygroundCount":2)");
  G::ProfileService()->SetNeedShowDailyChallengeCompleted(true);
  // An unclaimed reward and a fifth opening would bring up both the reward and the rate prompt at
  // step 3, so their absence here is due to step 2 alone. Contains leaves the order of the other
  // two open.
  Settings().SetInt("key_count_open_app", 5);
  OpenScene(host, C::Scenes::Home);
  const auto opened = PopupsOver(3);
  EXPECT_THAT(opened, Contains(C::Scenes::Popups::UnlockPlayground));
  EXPECT_THAT(opened, Contains(C::Scenes::Popups::DailyChallengeCompleted));
  EXPECT_THAT(opened, testing::Not(Contains(C::Scenes::Popups::DailyReward)));
  EXPECT_THAT(opened, testing::Not(Contains(C::Scenes::Popups::Rate)));
}

TEST_F(HomeTest, TheRatePromptOpensOnceAtTheFifthOpening) {
  Start();
  Settings().SetInt("key_count_open_app", 5);
  OpenScene(host, C::Scenes::Home);
  EXPECT_THAT(PopupsOver(1.5), ElementsAre(C::Scenes::Popups::Rate));
  // Rate is registered through RegisterStandIns, so the key is written without any help from the
  // real popup. The count is left alone, which makes this key the reason that the second opening
  // stays quiet.
  EXPECT_EQ(Settings().GetInt("key_is_rate_app", 0), 1);
  Qx::SceneManager::Close(false);
  OpenScene(host, C::Scenes::Home);
  EXPECT_THAT(PopupsOver(1.5), testing::IsEmpty());
}

TEST_F(HomeTest, TheButtonsReportTheirTapsAndTheShopHidesPlayUntilItCloses) {
  Start(R"(,"LastTimeClaimDailyReward":"2024-05-14T08:00:00")");
  OpenScene(host, C::Scenes::Home);
  host.Advance(0.7);
  ASSERT_EQ(Top(), C::Scenes::Popups::DailyReward);
  SettleScreens(host);
  TapOn(host, "CloseBtn");
  SettleScreens(host);

  // The handle is taken while Home is on top and then used to look at its Play button underneath
  // the shop.
  const Handle<Home> home = &Screen();
  TapOn(host, "ShopBtn");
  SettleScreens(host);
  EXPECT_EQ(Top(), C::Scenes::Shop);
  EXPECT_FALSE(home->PlayBtn->gameObject().activeSelf());
  Qx::SceneManager::Close(true);
  SettleScreens(host);
  EXPECT_TRUE(Screen().PlayBtn->gameObject().activeSelf());
  // The chain runs again: the reward is still unclaimed.
  EXPECT_THAT(PopupsOver(0.7), ElementsAre(C::Scenes::Popups::DailyReward));
  SettleScreens(host);
  TapOn(host, "CloseBtn");
  SettleScreens(host);

  TapOn(host, "MenuBtn");
  SettleScreens(host);
  EXPECT_EQ(Top(), C::Scenes::Popups::Settings);
  Qx::SceneManager::Close(false);
  SettleScreens(host);
  TapOn(host, "PlayBtn");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
  const auto record = std::dynamic_pointer_cast<GameCollectionData>(StandIn(C::Scenes::MiniGameCollection)->received);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->PreviousScene, C::Scenes::Home);

  std::vector<std::string> taps;
  for (const auto& event : AnalyticsEvents()) {
    if (event.starts_with("BUTTON_TAP")) taps.push_back(event);
  }
  // The list must match exactly and in order, so the CloseBtn taps on the daily reward may not add
  // a BUTTON_TAP event of their own.
  EXPECT_THAT(taps, ElementsAre("BUTTON_TAP(BUTTON_ID:text=btn_shop_home)", "BUTTON_TAP(BUTTON_ID:text=btn_menu_home)",
                                "BUTTON_TAP(BUTTON_ID:text=btn_play_home)"));
}

}  // namespace
}  // namespace Scenes
