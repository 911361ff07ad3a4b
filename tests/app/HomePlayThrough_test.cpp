#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "hub/collection/MiniGameCollection.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/home/Home.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"
#include "tests/support/ShownEffects.h"

// A returning player's day on Home, through the real start-up and scenes: the calendar, the last challenge's
// reward and the day's bonus, a game from the collection, and back.
namespace {

using namespace engine;
using namespace test_support;
using testing::IsEmpty;

// Step 3 on 2024-05-15, the test host's day. Challenges 1 to 4 are paid and the fifth, stack jump's, is done.
// Yesterday's claim was day 6, so today's is day 7: the shipped table's Combo of 1.
constexpr const char* SeededProfile = R"({
  "TutorialStep": 3, "PlayTimes": 3, "Gold": 10, "Silver": 2000, "ExtraLife": 1, "DoubleCoin": 0,
  "LastClaimDailyRewardItemId": 5, "LastTimeClaimDailyReward": "2024-05-14T09:00:00",
  "LastTimeResetDailyReward": "2024-05-01T09:00:00", "LastTimeResetDailyChallenge": "2024-05-15T08:00:00",
  "CurrentDailyChallengeId": 5,
  "DailyChallenges": [
    {"Id": 1, "GameId": 3, "ChallengeType": 1, "IsCompleted": true, "CompletePercent": 100, "CompleteValue": 1, "IsReceivedReward": true},
    {"Id": 2, "GameId": 0, "ChallengeType": 0, "IsCompleted": true, "CompletePercent": 100, "CompleteValue": 10, "IsReceivedReward": true},
    {"Id": 3, "GameId": 2, "ChallengeType": 0, "IsCompleted": true, "CompletePercent": 100, "CompleteValue": 3500, "IsReceivedReward": true},
    {"Id": 4, "GameId": 4, "ChallengeType": 0, "IsCompleted": true, "CompletePercent": 100, "CompleteValue": 60, "IsReceivedReward": true},
    {"Id": 5, "GameId": 1, "ChallengeType": 0, "IsCompleted": true, "CompletePercent": 100, "CompleteValue": 120, "IsReceivedReward": false}
  ]})";

std::string TopName() { return Qx::SceneManager::Top() ? Qx::SceneManager::Top()->SceneName() : ""; }

struct HomePlayThrough : testing::Test {
  void Launch() {
    Game::Launch();
    ASSERT_TRUE(host.StepUntil([] { return Qx::SceneManager::CurrentSceneName() == C::Scenes::Home; }, 600));
    SettleScreens(host);
  }
  bool WaitFor(const std::string& popup, int frames = 300) {
    return host.StepUntil([&] { return TopName() == popup && ScreensSettled(); }, frames);
  }

  HeadlessHost host;
};

TEST_F(HomePlayThrough, TheCalendarTheLastRewardAndTheBonusPayOnceAndTheCollectionLeadsBackHome) {
  WriteProfile(SeededProfile);
  for (const char* key : {"flappy_game_play", "pillow_game_play", "pong_game_play"}) Settings().SetInt(key, 7);
  Settings().Save();
  Launch();

  // The calendar comes half a second after Home is shown; today's cell is the seventh.
  const double shownAt = Time::realtimeSinceStartup();
  ASSERT_TRUE(WaitFor(C::Scenes::Popups::DailyReward, 120));
  EXPECT_NEAR(Time::realtimeSinceStartup() - shownAt, 0.5 + 0.25 + 4.0 / 60, 0.1) << "opened at 0.5 s, then its show";
  auto& calendar = *Qx::SceneManager::Top()->GetComponent<Scenes::Popups::DailyRewardController>();
  TapOn(host, "DailyRewardItem");  // the first cell: an earlier day, so nothing to claim
  ASSERT_TRUE(calendar.ComebackLaterDialog->activeSelf());
  TapOn(host, "OKBtn");
  host.Tap(Canvas::LocalToScreen(calendar.DailyRewardItemList->GetItem(6).Button->transform()));
  ASSERT_TRUE(calendar.ReceiveDialog->activeSelf());
  TapOn(host, "DialogClaimBtn");
  TapOn(host, "CloseBtn");

  // The fifth card paid its 500 silver at its focus; its coin lands, and the bonus popup comes over Home.
  ASSERT_TRUE(WaitFor(C::Scenes::Popups::DailyChallengeCompleted));
  TapOn(host, "ClaimBtn");
  SettleScreens(host);
  host.Advance(3);
  EXPECT_EQ(TopName(), C::Scenes::Home) << "nothing more is due";

  TapOn(host, "PlayBtn");
  SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
  for (const char* key : {"flappy_game_play", "pillow_game_play", "pong_game_play"}) {
    EXPECT_EQ(Settings().GetInt(key, -1), 0) << key;
  }
  TapOn(host, "SudokuGameBt");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGames::Sudoku);
  // The game leaves as its close button does, without a record.
  Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
  SettleScreens(host);
  TapOn(host, "GameplayBt");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::Home);
  host.Advance(2);
  EXPECT_EQ(TopName(), C::Scenes::Home);

  host.Restart();  // quits, which saves
  const auto saved = nlohmann::json::parse(ReadProfile());
  EXPECT_EQ(saved["Gold"], 11);
  EXPECT_EQ(saved["ExtraLife"], 1 + 1 + 3);
  EXPECT_EQ(saved["DoubleCoin"], 0 + 1 + 1);
  EXPECT_EQ(saved["Silver"], 2000 + 500);
  EXPECT_EQ(saved["LastClaimDailyRewardItemId"], 6);
  EXPECT_EQ(saved["MiniGameCount"], 1);
  EXPECT_EQ(saved["NeedShowDailyChallengeCompleted"], false);
  EXPECT_EQ(saved["DailyChallenges"][4]["IsReceivedReward"], true);
  for (const char* key : {"flappy_game_play", "pillow_game_play", "pong_game_play"}) {
    EXPECT_EQ(Settings().GetInt(key, -1), 0) << key;
  }
  std::vector<std::string> screensAndTaps;
  for (const auto& event : AnalyticsEvents()) {
    if (event.starts_with("SCREEN_VIEW") || event.starts_with("BUTTON_TAP")) screensAndTaps.push_back(event);
  }
  EXPECT_THAT(screensAndTaps,
              testing::ElementsAre(
                  "SCREEN_VIEW(SCREEN_ID:text=scr_home)", "SCREEN_VIEW(SCREEN_ID:text=scr_daily_reward)",
                  "BUTTON_TAP(BUTTON_ID:text=btn_play_home)", "SCREEN_VIEW(SCREEN_ID:text=scr_game_collection)",
                  "SCREEN_VIEW(SCREEN_ID:text=scr_minigame_sudoku)", "SCREEN_VIEW(SCREEN_ID:text=scr_game_collection)",
                  "SCREEN_VIEW(SCREEN_ID:text=scr_home)"));
  EXPECT_THAT(host.log().Errors(), IsEmpty());

  // The next launch, the same day, pays nothing again.
  Launch();
  host.Advance(3);
  EXPECT_EQ(TopName(), C::Scenes::Home);
  EXPECT_EQ(G::ProfileService()->Gold(), 11);
  EXPECT_EQ(G::ProfileService()->Silver(), 2500);
  EXPECT_EQ(G::ProfileService()->ExtraLife(), 5);
}

// The second challenge is done and unpaid, so its card pays as Home comes up. The shop covers Home at one of two
// moments of that reward: as Home shows (before the coin is made), or as the coin appears at the card's spark. Once
// the shop is closed the coin lands and goes, the card looks paid, the streak moves on, and the silver was paid
// once.
constexpr const char* SecondChallengeDone = R"({
  "TutorialStep": 3, "PlayTimes": 3, "Gold": 10, "Silver": 2000,
  "LastClaimDailyRewardItemId": 6, "LastTimeClaimDailyReward": "2024-05-15T08:00:00",
  "LastTimeResetDailyReward": "2024-05-01T09:00:00", "LastTimeResetDailyChallenge": "2024-05-15T08:00:00",
  "CurrentDailyChallengeId": 2,
  "DailyChallenges": [
    {"Id": 1, "GameId": 3, "ChallengeType": 1, "IsCompleted": true, "CompletePercent": 100, "CompleteValue": 1, "IsReceivedReward": true},
    {"Id": 2, "GameId": 0, "ChallengeType": 0, "IsCompleted": true, "CompletePercent": 100, "CompleteValue": 10, "IsReceivedReward": false},
    {"Id": 3, "GameId": 2, "ChallengeType": 0, "IsCompleted": false, "CompletePercent": 0, "CompleteValue": 0, "IsReceivedReward": false},
    {"Id": 4, "GameId": 4, "ChallengeType": 0, "IsCompleted": false, "CompletePercent": 0, "CompleteValue": 0, "IsReceivedReward": false},
    {"Id": 5, "GameId": 1, "ChallengeType": 0, "IsCompleted": false, "CompletePercent": 0, "CompleteValue": 0, "IsReceivedReward": false}
  ]})";

struct HomeWithADoneChallenge : HomePlayThrough {
  // Returns on the frame Home activates, when the second card has marked its challenge paid.
  void LaunchToHome() {
    Game::Launch();
    ASSERT_TRUE(host.StepUntil([] { return Qx::SceneManager::CurrentSceneName() == C::Scenes::Home; }, 600));
    _home = dynamic_cast<Scenes::Home*>(Qx::SceneManager::Top());
    ASSERT_TRUE(_home);
  }
  Scenes::Home& home() { return *_home; }
  UI::Playground::DailyChallengeView& card(int page) {
    const auto& streak = *home().DailyChallengeController;
    return *std::array{streak.Challenge1View, streak.Challenge2View, streak.Challenge3View, streak.Challenge4View,
                       streak.Challenge5View}[page];
  }
  // The coins on screen: the cards share one effect layer.
  std::vector<GameObject*> ShownEffects() { return test_support::ShownEffects(*card(1)._effectController); }
  static bool AllActive(const std::vector<Handle<GameObject>>& objects, bool active) {
    return std::ranges::all_of(objects, [&](const auto& object) { return object->activeSelf() == active; });
  }
  // Each figure Home's silver counter shows over the next `seconds`, once per change.
  std::vector<int> SilverFiguresOver(double seconds) {
    std::vector<int> figures;
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame, host.Step()) {
      const int shown = std::stoi(home().FishPanel->SilverFishValue->Value());
      if (figures.empty() || figures.back() != shown) figures.push_back(shown);
    }
    return figures;
  }

  Handle<Scenes::Home> _home;
};

enum class ShopOpens { AsHomeShows, AsTheCoinAppears };

struct HomeUnderTheShop : HomeWithADoneChallenge, testing::WithParamInterface<ShopOpens> {};

TEST_P(HomeUnderTheShop, TheCardsRewardEndsOnceTheShopCloses) {
  const std::string when = GetParam() == ShopOpens::AsHomeShows ? "as-home-shows" : "as-the-coin-appears";
  WriteProfile(SecondChallengeDone);
  LaunchToHome();
  if (GetParam() == ShopOpens::AsTheCoinAppears) {
    ASSERT_TRUE(host.StepUntil([&] { return !ShownEffects().empty(); }, 120));
  }
  ASSERT_TRUE(host.WaitFor("ShopBtn", 60));
  ASSERT_TRUE(host.TapOn("ShopBtn"));
  SettleScreens(host);
  ASSERT_EQ(TopName(), C::Scenes::Shop);
  ASSERT_FALSE(home().gameObject().activeInHierarchy()) << "the shop hides Home";
  host.Advance(2);
  TapOn(host, "CloseBt");
  SettleScreens(host);
  ASSERT_EQ(TopName(), C::Scenes::Home);
  Shot("home-after-the-shop-" + when);

  // The counter read the balance as the shop closed; the coin that lands then does not take it down and up again.
  EXPECT_THAT(SilverFiguresOver(4), testing::ElementsAre(2150));
  EXPECT_THAT(ShownEffects(), IsEmpty()) << "no coin left at the card's spark";
  auto& profile = *G::ProfileService();
  EXPECT_EQ(profile.Silver(), 2000 + 150) << "the second challenge's reward, once";
  EXPECT_EQ(profile.CurrentDailyChallengeId(), 3);
  EXPECT_EQ(home().FishPanel->SilverFishValue->Value(), "2150");
  // The page in view is the third challenge's, open and without glow; the paid card, were it shown, says Done.
  EXPECT_EQ(home().DailyChallengeController->CurrentPageIndex(), 2) << "the streak is on the third challenge";
  const auto& next = card(2);
  EXPECT_TRUE(next.gameObject().activeInHierarchy());
  EXPECT_TRUE(AllActive(next._highlightObjects, false));
  EXPECT_TRUE(AllActive(next._uncompleteObjects, true));
  const auto& paid = card(1);
  EXPECT_FALSE(paid.gameObject().activeInHierarchy());
  EXPECT_TRUE(AllActive(paid._uncompleteObjects, false)) << "no Go button";
  EXPECT_TRUE(AllActive(paid._completeObjects, true));
  Shot("home-after-the-coin-" + when);

  host.engine().Quit();
  const auto saved = nlohmann::json::parse(ReadProfile());
  EXPECT_EQ(saved["Silver"], 2150);
  EXPECT_EQ(saved["CurrentDailyChallengeId"], 3);
  EXPECT_EQ(saved["DailyChallenges"][1]["IsReceivedReward"], true);
  EXPECT_EQ(saved["NeedShowDailyChallengeCompleted"], false);
  std::vector<std::string> screensAndTaps;
  for (const auto& event : AnalyticsEvents()) {
    if (event.starts_with("SCREEN_VIEW") || event.starts_with("BUTTON_TAP")) screensAndTaps.push_back(event);
  }
  EXPECT_THAT(screensAndTaps,
              testing::ElementsAre("SCREEN_VIEW(SCREEN_ID:text=scr_home)", "BUTTON_TAP(BUTTON_ID:text=btn_shop_home)",
                                   "SCREEN_VIEW(SCREEN_ID:text=scr_shop)", "SCREEN_VIEW(SCREEN_ID:text=scr_home)"));
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, HomeUnderTheShop,
                         testing::Values(ShopOpens::AsHomeShows, ShopOpens::AsTheCoinAppears), [](const auto& info) {
                           return info.param == ShopOpens::AsHomeShows ? "AsHomeShows" : "AsTheCoinAppears";
                         });

// The game goes to the background, or is quit, as Home comes up, before the card's coin. The file written then
// holds the challenge's mark and its silver together; the player sees the same count when the game comes back, and
// neither the coin's landing nor the next launch pays again.
enum class Leaving { ToTheBackground, ByQuitting };

struct HomeLeftAsItComesUp : HomeWithADoneChallenge, testing::WithParamInterface<Leaving> {
  static void ExpectPaidOnce(const nlohmann::json& saved) {
    EXPECT_EQ(saved["Silver"], 2000 + 150);
    EXPECT_EQ(saved["DailyChallenges"][1]["IsReceivedReward"], true);
    EXPECT_EQ(saved["CurrentDailyChallengeId"], 3);
  }
};

TEST_P(HomeLeftAsItComesUp, TheMarkAndTheSilverAreSavedTogetherAndPaidOnce) {
  WriteProfile(SecondChallengeDone);
  LaunchToHome();
  ASSERT_EQ(G::ProfileService()->CurrentDailyChallengeId(), 3) << "marked at the focus";
  host.Step(5);  // a twelfth of a second in
  if (GetParam() == Leaving::ToTheBackground) {
    host.engine().SetPaused(true);
    ExpectPaidOnce(nlohmann::json::parse(ReadProfile()));
    host.engine().SetPaused(false);
    const std::vector<int> figures = SilverFiguresOver(4);
    EXPECT_EQ(figures.front(), 2000) << "the counter waits for the coin";
    EXPECT_EQ(figures.back(), 2150);
    EXPECT_TRUE(std::ranges::is_sorted(figures));
    EXPECT_THAT(ShownEffects(), IsEmpty());
    EXPECT_EQ(home().DailyChallengeController->CurrentPageIndex(), 2);
  } else {
    host.Restart();  // quits, which saves
    ExpectPaidOnce(nlohmann::json::parse(ReadProfile()));
    LaunchToHome();
    host.Advance(4);
    EXPECT_THAT(ShownEffects(), IsEmpty()) << "no coin for a paid challenge";
    EXPECT_EQ(home().FishPanel->SilverFishValue->Value(), "2150");
  }
  EXPECT_EQ(G::ProfileService()->Silver(), 2150);
  host.Restart();
  ExpectPaidOnce(nlohmann::json::parse(ReadProfile()));
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Moments, HomeLeftAsItComesUp, testing::Values(Leaving::ToTheBackground, Leaving::ByQuitting),
                         [](const auto& info) {
                           return info.param == Leaving::ToTheBackground ? "ToTheBackground" : "ByQuitting";
                         });

}  // namespace
