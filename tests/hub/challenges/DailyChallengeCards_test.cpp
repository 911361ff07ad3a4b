/*
 * Plays the daily challenge streak through the real collection screen: cards, tabs, the reward
 * with its flying coin, and the bonus popup after the fifth reward. Start prepares a profile in a
 * chosen state and registers the scenes, Open shows the collection, and the tests then advance the
 * host's clock and tap buttons by name. The order matters, since focusing a completed card pays it
 * at once while the coin, the counter and the page change follow on timers. Tests that measure
 * those timers therefore count from the frame on which Open returns.
 */
#include <gmock/gmock.h>

#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

// The challenge cards as the mini-game collection shows them, and the day's bonus popup.
namespace Gameplay::Controllers {
namespace {

using namespace engine;
using namespace test_support;
using Scenes::GameCollectionData;

struct Cards : testing::Test {
  // Challenges 1 to `rewarded` are paid, and `completed` is done but not paid.
  void Start(int rewarded, int completed, const std::string& extra = "") {
    UseFixedChallengeTable();
    // The extra text lands straight after the Silver field, so it must begin with its own comma.
    // The 1000 silver is the base for the sums below.
    StartHub(host, R"({"TutorialStep":3,"Silver":1000)" + extra + "}");
    auto& profile = *G::ProfileService();
    // Ids start at 1, so with three paid the fourth becomes current; with five paid the id goes
    // past the last challenge.
    MakeChallengeCurrent(profile, rewarded + 1);
    if (completed > 0) {
      // A copy is changed and handed to the profile, so the change goes through its update call
      // and not behind its back. The list starts at 0 and the ids at 1, hence the minus one.
      auto entry =
          std::make_shared<Profile::ProfileData::DailyChallenge>(*profile.CurrentDailyChallenges()[completed - 1]);
      entry->IsCompleted = true;
      entry->CompleteValue = 1;
      profile.UpdateDailyChallenge(entry);
    }
    SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
    SceneLoader::Register(C::Scenes::Popups::DailyChallengeCompleted, Scenes::Popups::DailyChallengeCompleted::Build);
    RegisterStandIns({C::Scenes::Home, C::Scenes::Shop, C::Scenes::MiniGames::G2048});
  }
  // Returns on the frame the screen has activated, and with it the current card.
  void Open() {
    Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true, std::make_shared<GameCollectionData>("Home", 0));
    if (!host.StepUntil([] { return GameObject::FindInWorld(C::Scenes::MiniGameCollection) != nullptr; })) {
      // Screen() dereferences the object without a check, so a collection that did not open has to
      // stop the test here.
      throw InvalidStateError("the collection did not open");
    }
  }
  Scenes::MiniGameCollection& Screen() {
    return *GameObject::FindInWorld(C::Scenes::MiniGameCollection)->GetComponent<Scenes::MiniGameCollection>();
  }
  DailyChallengeStreakController& Streak() { return *Screen().DailyChallengeController; }
  UI::Playground::DailyChallengeView& Card(int index) {
    // Index 0 is Challenge1View; at() throws for an index outside the five.
    const std::array views{Streak().Challenge1View, Streak().Challenge2View, Streak().Challenge3View,
                           Streak().Challenge4View, Streak().Challenge5View};
    return *views.at(index);
  }
  // Looks only at the top of the screen stack, so a popup covered by another screen counts as not
  // open.
  bool PopupOpen() {
    const Qx::Controller* top = Qx::SceneManager::Top();
    return top && top->SceneName() == C::Scenes::Popups::DailyChallengeCompleted;
  }
  int Silver() { return G::ProfileService()->Silver(); }

  HeadlessHost host;
};

TEST_F(Cards, TheStreakOpensOnTheCurrentChallengeAndShowsEachCardsProgress) {
  Start(3, 0);
  auto entry =
      std::make_shared<Profile::ProfileData::DailyChallenge>(*G::ProfileService()->CurrentDailyChallenges()[3]);
  // Progress for the fourth challenge, at index 3, set before the screen opens so that the card is
  // built with it.
  entry->CompleteValue = 700;
  G::ProfileService()->UpdateDailyChallenge(entry);
  Open();
  SettleScreens(host);
  EXPECT_EQ(Streak().CurrentPageIndex(), 3);
  EXPECT_TRUE(Card(3).gameObject().activeSelf());
  EXPECT_FALSE(Card(2).gameObject().activeSelf());
  host.Advance(1);  // the pager glides to its page
  Shot("home-collection");
  EXPECT_EQ(Card(3)._progressBar->_progressText->Value(), "700/1500") << "the score target is truncated";
  EXPECT_EQ(Card(3)._challengeNameText->Value(), "Sharp Claws");
  EXPECT_EQ(Card(3)._rewardFishText->Value(), "x300");
  EXPECT_EQ(Card(4)._progressBar->_progressText->Value(), "0/1") << "a match counts once";
  EXPECT_TRUE(Card(2)._completeObjects[0]->activeSelf()) << "a paid challenge shows its tick";
  EXPECT_FALSE(Card(3)._completeObjects[0]->activeSelf());
  EXPECT_FALSE(Card(3)._highlightObjects[0]->activeSelf());

  // A later tab does nothing; an earlier one shows its card and pays nothing again.
  TapOn(host, "Tab5");
  host.Advance(1);
  EXPECT_EQ(Streak().CurrentPageIndex(), 3);
  TapOn(host, "Tab1");
  host.Advance(3);
  EXPECT_EQ(Streak().CurrentPageIndex(), 0);
  EXPECT_TRUE(Card(0).gameObject().activeSelf());
  EXPECT_EQ(Silver(), 1000);
}

// The reward is paid with the mark, so that no save can hold one without the other; the counter shows it only
// when the coin lands.
TEST_F(Cards, AFocusedCompletedChallengePaysOnceWithItsMarkAndTheStreakMovesOn) {
  // Nothing is paid yet and challenge 1 is done, so the focus adds its 100 to the 1000 silver.
  Start(0, 1);
  // The screens are deliberately not settled here: that would use up part of the second being
  // measured.
  Open();
  ASSERT_TRUE(Card(0).ProfileChallenge()->IsReceivedReward) << "marked at the focus";
  EXPECT_TRUE(Card(0)._highlightObjects[0]->activeSelf());
  EXPECT_EQ(G::ProfileService()->CurrentDailyChallengeId(), 2);
  EXPECT_EQ(Silver(), 1100);
  const auto shown = [&] { return Screen().FishPanel->SilverFishValue->Value(); };
  host.Advance(0.25);
  EXPECT_EQ(shown(), "1000");

  // The coin comes a second after the focus, waits half a second where the spark is, then flies to the counter.
  const auto coins = [&] { return Card(0)._effectController->gameObject().childCount(); };
  const Vec3 spark = Card(0)._highlightObjects[0]->transform().position();
  // Time since the focus is now 0.95 seconds, just short of the coin; the next step reaches 1.05,
  // just past it.
  host.Advance(0.7);
  EXPECT_EQ(coins(), 0);
  host.Advance(0.1);
  ASSERT_EQ(coins(), 1);
  const Transform& coin = Card(0)._effectController->gameObject().GetChild(0).transform();
  // At 1.45 seconds the coin is still inside its half-second wait, which ends at about 1.5; the
  // following step to 1.65 finds it moving.
  host.Advance(0.4);
  EXPECT_LT(Vec3::Distance(coin.position(), spark), 1.0f) << "still waiting";
  EXPECT_EQ(Streak().CurrentPageIndex(), 0) << "until the coin has landed";
  host.Advance(0.2);
  EXPECT_GT(Vec3::Distance(coin.position(), spark), 1.0f) << "on its way";
  Shot("home-collection-coin");
  EXPECT_EQ(shown(), "1000") << "until the coin lands";
  // Long enough for the flight, the counter's update and the glide to the next page. The coin may
  // be gone after this, so its reference is not used again.
  host.Advance(3);
  EXPECT_EQ(Streak().CurrentPageIndex(), 1);
  EXPECT_TRUE(Card(0)._completeObjects[0]->activeSelf());
  EXPECT_FALSE(Card(0)._uncompleteObjects[0]->activeSelf());
  EXPECT_EQ(shown(), "1100");
  EXPECT_FALSE(G::ProfileService()->NeedShowDailyChallengeCompleted()) << "four more to go";

  // Coming back pays nothing again.
  Open();
  host.Advance(3);
  EXPECT_EQ(Silver(), 1100);
}

// Leaving the page hides the paying card; its reward goes on all the same, and its coin still lands.
TEST_F(Cards, TheLastRewardRaisesTheBonusEvenWhenThePlayerLeavesThePageAtOnce) {
  // Four are paid and the fifth is done, so its 500 brings the silver to 1500. The one extra life
  // held beforehand shows that the bonus adds to the count instead of setting it: 1 + 3 = 4.
  Start(4, 5, R"(,"ExtraLife":1)");
  Open();
  EXPECT_TRUE(G::ProfileService()->NeedShowDailyChallengeCompleted()) << "raised with the mark";
  SettleScreens(host);
  EXPECT_EQ(Silver(), 1500);
  TapOn(host, "Tab2");  // before its coin
  ASSERT_EQ(Streak().CurrentPageIndex(), 1);
  ASSERT_TRUE(host.StepUntil([&] { return PopupOpen(); }, 120));
  SettleScreens(host);
  EXPECT_FALSE(G::ProfileService()->NeedShowDailyChallengeCompleted());
  Shot("home-bonus-popup");
  EXPECT_EQ(
      Qx::SceneManager::Top()->GetComponent<Scenes::Popups::DailyChallengeCompleted>()->ExtraLifeValueText->Value(),
      "x3");
  // The second tap must not pay again; a double claim would leave 7 extra lives and 2 doublers.
  TapOn(host, "ClaimBtn");
  TapOn(host, "ClaimBtn");
  SettleScreens(host);
  EXPECT_FALSE(PopupOpen());
  EXPECT_EQ(G::ProfileService()->ExtraLife(), 4);
  EXPECT_EQ(G::ProfileService()->DoubleCoin(), 1);
  EXPECT_EQ(Screen().ExtraLife->Value(), "x4") << "refreshed when the popup closed";
  host.Advance(4);  // from the page off to the side
  EXPECT_EQ(Card(0)._effectController->gameObject().childCount(), 0) << "the coin landed and went";
  EXPECT_TRUE(Card(4)._completeObjects[0]->activeSelf());
  EXPECT_FALSE(Card(4)._uncompleteObjects[0]->activeSelf());
  EXPECT_EQ(Silver(), 1500);
}

TEST_F(Cards, TheFifthCoinBringsTheBonusAfterItLands) {
  Start(4, 5);
  Open();
  // The two advances add up to 0.8 seconds, so the payment is already visible while the check due
  // at one second has not run yet.
  host.Advance(0.3);
  EXPECT_EQ(Silver(), 1500);
  Shot("home-collection-reward");
  host.Advance(0.5);
  EXPECT_FALSE(PopupOpen()) << "the first check, at a second, found the flag";
  ASSERT_TRUE(host.StepUntil([&] { return PopupOpen(); }, 600));
  SettleScreens(host);
  TapOn(host, "ClaimBtn");
  SettleScreens(host);
  // Gives the check that follows the coin time to run. A second popup would show here, and a
  // second claim would make the extra lives 6.
  host.Advance(3);
  EXPECT_FALSE(PopupOpen()) << "the coin's check finds nothing more to open";
  EXPECT_EQ(G::ProfileService()->ExtraLife(), 3);
}

TEST_F(Cards, AShopVisitWithinTheSecondOpensTheBonusOnceAndPaysOnce) {
  Start(5, 0);
  // With all five already paid no focus raises the flag, so it is set by hand to leave the timed
  // check as the only way to the popup.
  G::ProfileService()->SetNeedShowDailyChallengeCompleted(true);
  Open();
  SettleScreens(host);
  TapOn(host, "BuyGoldFishBt");
  SettleScreens(host);
  // Returning from the shop shows the collection again while the check from its first showing may
  // still be pending, so two checks could each try to open the popup.
  Qx::SceneManager::Close(false);
  SettleScreens(host);
  int openings = 0;
  for (int frame = 0; frame < 240; ++frame) {
    const bool wasOpen = PopupOpen();
    host.Step();
    // Counts the change from closed to open, not the frames the popup stays up. Each opening is
    // also claimed as soon as it has settled, so a second one would raise both the count and the
    // payment.
    if (PopupOpen() && !wasOpen) ++openings;
    if (PopupOpen() && test_support::ScreensSettled()) {
      TapOn(host, "ClaimBtn");
    }
  }
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(G::ProfileService()->ExtraLife(), 3);
  EXPECT_EQ(G::ProfileService()->DoubleCoin(), 1);
}

TEST_F(Cards, ACheckThatComesDueAfterTheScreenWasLeftOpensNothing) {
  Start(5, 0);
  G::ProfileService()->SetNeedShowDailyChallengeCompleted(true);
  Open();
  SettleScreens(host);
  TapOn(host, "GameplayBt");
  // Two seconds run past the moment the check was due, by which time the collection has been left
  // for Home.
  host.Advance(2);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::Home);
  EXPECT_FALSE(PopupOpen());
  EXPECT_TRUE(G::ProfileService()->NeedShowDailyChallengeCompleted()) << "the bonus waits for the next showing";
}

TEST_F(Cards, TheGoButtonCountsThePlayAndOpensTheChallengesGame) {
  Start(0, 0);
  Open();
  SettleScreens(host);
  // The current challenge is the first, which belongs to game 2, so the button must lead to that
  // game's scene.
  TapOn(host, "GoGameBtn");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGames::G2048);
  EXPECT_EQ(G::ProfileService()->MiniGamePlayCount(), 1);
}

}  // namespace
}  // namespace Gameplay::Controllers
