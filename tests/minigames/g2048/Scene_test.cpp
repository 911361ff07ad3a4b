/*
 * Plays the 2048 mini-game through its real screens, from the collection's button to the menu, the
 * game, the second chance, the result board and back. The Scene fixture starts the services on a
 * JSON profile, registers the scenes and opens the game; tests then tap controls by name, swipe,
 * and read the board, the labels and the profile. LastMove is the usual shortcut to a lost game.
 * FirstVisit and Rewards vary the starting profile and share the rest. Many tests act while a
 * timer, a removal of tiles or a count is still running, so their order of taps and waits matters.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "hub/challenges/ChallengeManager.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/g2048/G2048.h"
#include "minigames/g2048/GameController.h"
#include "minigames/g2048/GameManager.h"
#include "minigames/g2048/ScoreTracker.h"
#include "minigames/g2048/Tutorial.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiProbe.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/HubScreens.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace MiniGames::G2048 {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

using Grid = std::array<std::array<int, 4>, 4>;

// The board's wait before it pops in, and the pop-in: a control under a finger moves until then.
constexpr double ResultBoardPopIn = 0.2 + Frame::ResultBoard::GrowSeconds + Frame::ResultBoard::SettleSeconds;

// The 2048 as the player reaches it: from the mini-game collection's button.
struct Scene : testing::Test {
  // The default profile is past the hub's tutorial and owns 500 silver and one extra life; the
  // sums in the tests start from these figures.
  explicit Scene(const std::string& profile = R"({"TutorialStep":3,"Silver":500,"ExtraLife":1})",
                 bool firstVisit = false)
      : services(StartServices(host, profile)) {
    // Marks the game as already visited, so its tutorial stays away. It has to be written before
    // the tap below opens the game, which reads it on the way in.
    if (!firstVisit) Settings().SetInt(G2048::FirstTimeKey, 1);
    SceneLoader::Register(C::Scenes::MiniGames::G2048, GameController::Build);
    SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
    SceneLoader::Register(C::Scenes::Popups::DailyChallengeCompleted, Scenes::Popups::DailyChallengeCompleted::Build);
    test_support::RegisterStandIns({C::Scenes::Home, C::Scenes::Shop});
    test_support::OpenScene(host, C::Scenes::MiniGameCollection,
                            std::make_shared<Scenes::GameCollectionData>(C::Scenes::Home, 0));
    host.TapOn("G2048Btn");
    test_support::SettleScreens(host);
  }

  // Static because it runs while the members are still being initialised. The host is declared
  // before the services and therefore exists by now. The fixed challenge table is installed before
  // the services are made, so the expected challenge does not depend on the day.
  static test_support::MiniGameServices StartServices(HeadlessHost& host, const std::string& profile) {
    test_support::UseFixedChallengeTable();
    return {host, profile};
  }

  // Looks the board up again at each call instead of keeping a pointer that a scene change could
  // leave dangling. It has no null check, so the game's scene must be open.
  GameManager& Board() const { return *GameObject::FindInWorld("Board")->GetComponent<GameManager>(); }
  bool Shown(const char* name) const {
    // Also false when the object does not exist, so a screen that was destroyed and one that is
    // merely hidden both count as not shown.
    const GameObject* object = GameObject::FindInWorld(name);
    return object && object->activeInHierarchy();
  }
  void Set(const Grid& grid) {
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) Board().TileAt(r, c).SetNumber(grid[r][c]);
    }
    Board().UpdateEmptyTiles();
  }
  // One swipe left leaves this board with no move: 992 + the 8 it merges makes 1000.
  void LastMove() {
    ScoreTracker::instance()->SetScore(992);
    // The bottom row becomes 8, 16, 32 and one spawned tile. That tile lies beside the 32 and
    // below the 64, so a 2 or a 4 finds no partner. The board must be in play, because the move is
    // a real swipe.
    Set({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 64}, {4, 4, 16, 32}}});
    host.Drag({400, 300}, {200, 300}, 4);
  }

  int TilesShown() const {
    int shown = 0;
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) shown += Board().TileAt(r, c).Number() != 0;
    }
    return shown;
  }
  // Swipes left, right, up and down until one of them moves the board; true when that spawned a tile.
  bool ASwipeSpawnsATile() {
    // The verdict rests on the number of tiles alone. Two tiles that slide become three with the
    // spawn, while two that merge become one and then two again, so the loop goes on to the next
    // way.
    const Vec2 middle{270, 300};
    for (const Vec2 way : {Vec2{-200, 0}, Vec2{200, 0}, Vec2{0, 200}, Vec2{0, -200}}) {
      const int before = TilesShown();
      host.Drag(middle, middle + way, 4);
      host.Step();
      if (TilesShown() != before) return TilesShown() == before + 1;
    }
    return false;
  }
  std::string Label(const char* name) const { return GameObject::FindInWorld(name)->GetComponent<Text>()->text; }

  HeadlessHost host;
  test_support::MiniGameServices services;
};

TEST_F(Scene, TheMenuKeepsEveryPanelAndTextWithinTheScreen) {
  constexpr float Slack = 0.5f;
  for (const UiElement& element : UiProbe::Elements()) {
    // World elements are not laid out in screen pixels, so the screen's edges say nothing about
    // them. The half pixel of slack absorbs rounding in the layout.
    if (element.world) continue;
    const Rect& r = element.rect;
    EXPECT_TRUE(r.x > -Slack && r.y > -Slack && r.xMax() < Screen::width() + Slack &&
                r.yMax() < Screen::height() + Slack)
        << element.path << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height;
  }
}

// A continue's tiles shrink away for up to 1.65 s; a game started meanwhile must not lose its own tiles to them.
TEST_F(Scene, ANewGameStartedWhileAContinuesTilesShrinkHasItsTwoTilesAndPlays) {
  host.TapOn("PLAY");
  LastMove();
  // The second chance appears one second after the last move; 1.1 s is just past it.
  host.Advance(1.1);
  ASSERT_TRUE(host.TapOn("ButtonUseExtraLifeOMC"));
  ASSERT_TRUE(Board().IsRemovingTiles());
  host.TapOn("BackBt");
  host.TapOn("BackHomeYes");
  host.TapOn("PLAY");
  ASSERT_TRUE(Board().IsRemovingTiles() || Board().state == GameState::Playing);
  // Longer than the removals can take, so any that still belonged to the old game would have
  // struck the new tiles by now.
  host.Advance(2);
  EXPECT_EQ(TilesShown(), 2) << "back, YES, PLAY after a life";
  EXPECT_EQ(Board().state, GameState::Playing);
  EXPECT_TRUE(ASwipeSpawnsATile());

  // The video this time (the life is spent), then End, the board and its Replay.
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  LastMove();
  host.Advance(1.1);
  ASSERT_TRUE(Shown("ButtonVideoAdsOMC"));
  host.TapOn("ButtonVideoAdsOMC");
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  host.Step();
  ASSERT_TRUE(Board().IsRemovingTiles()) << "continued by the video";
  host.TapOn("EndBt");
  host.TapOn("EndYes");
  // With adverts loaded, ending a game brings the interstitial first; the result board can be used
  // only after it is closed.
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  ASSERT_TRUE(host.WaitFor("ReplayBt"));
  // Waits until the board has stopped growing, because a tap aimed at a moving button can miss it.
  // The check that follows makes sure this wait has not outlasted the removals, or the case would
  // no longer be tested.
  host.Advance(ResultBoardPopIn);
  ASSERT_TRUE(Board().IsRemovingTiles()) << "still within the removals";
  ASSERT_TRUE(host.TapOn("ReplayBt"));
  ASSERT_FALSE(Shown("GameOverCanvas"));
  host.Advance(2);
  EXPECT_EQ(TilesShown(), 2) << "End, board, Replay after a video";
  EXPECT_EQ(Board().state, GameState::Playing);
  EXPECT_TRUE(ASwipeSpawnsATile());
}

TEST_F(Scene, AGameEndedWhileAContinuesTilesShrinkStaysOverBehindItsBoard) {
  host.TapOn("PLAY");
  LastMove();
  host.Advance(1.1);
  ASSERT_TRUE(host.TapOn("ButtonUseExtraLifeOMC"));
  host.TapOn("EndBt");
  host.TapOn("EndYes");
  // Outlasts the removals. In a continued game their end puts the board back into play; here the
  // game was ended in the meantime and has to stay over.
  host.Advance(2);
  EXPECT_EQ(Board().state, GameState::GameOver) << "the removals ended after the game";
  const int tiles = TilesShown();
  // The helper also returns false when no swipe changes the count, so the count is compared once
  // more below.
  EXPECT_FALSE(ASwipeSpawnsATile()) << "swipes on the board reach no tile";
  EXPECT_EQ(TilesShown(), tiles);
  EXPECT_TRUE(Shown("GameOverCanvas"));
}

TEST_F(Scene, ALostGameOffersTheLifeThenPaysTheRewardAfterTheInterstitial) {
  // Loads the interstitial that is expected after the skip.
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  test_support::Shot("g2048-menu");
  host.TapOn("PLAY");
  EXPECT_FALSE(Shown("MainMenuCanvas"));
  EXPECT_EQ(Board().state, GameState::Playing);

  LastMove();
  EXPECT_EQ(ScoreTracker::instance()->Score(), 1000);
  test_support::Shot("g2048-play");
  // 0.9 s and 1.1 s after the last move bracket the wait before the panel.
  host.Advance(0.9);
  EXPECT_FALSE(Shown("SecondChanceCanvas"));
  host.Advance(0.2);
  ASSERT_TRUE(Shown("SecondChanceCanvas"));
  EXPECT_TRUE(Shown("ButtonUseExtraLifeOMC"));
  test_support::Shot("g2048-panel");

  host.TapOn("SkipBtn");
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host)) << "every final game over passes the gate";
  host.Step();
  EXPECT_TRUE(Shown("GameOverCanvas"));
  host.Advance(3);
  test_support::Shot("g2048-result");
  // 1000 points at 3 silver for every 50 make 60. The largest merge was an 8, which brings no
  // bonus.
  EXPECT_EQ(services.profile.Silver(), 500 + 60);
  EXPECT_EQ(services.profile.ExtraLife(), 1) << "skipped, so the life is kept";
  const auto challenge = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(2);
  ASSERT_TRUE(challenge);
  // The challenge receives the score of 1000 and not the 60 silver paid for it.
  EXPECT_EQ(challenge->CompleteValue, 1000);
  EXPECT_TRUE(challenge->IsCompleted);
  const auto events = test_support::AnalyticsEvents();
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("RESOURCE_EARN"), HasSubstr("g2048"), HasSubstr("60"))));
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("GAMEOVER_MINI_GAME"), HasSubstr("g2048"))));

  host.TapOn("CloseBt");
  test_support::SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::Top()->SceneName(), C::Scenes::MiniGameCollection);
  // The challenge's 100 was not part of the payout checked above; it arrives only here, which
  // makes 500 + 60 + 100 = 660 in all.
  host.Advance(3);
  EXPECT_EQ(services.profile.Silver(), 560 + 100) << "back in the collection, the completed challenge pays its 100";
}

TEST_F(Scene, ALifeContinuesWithTheSmallTilesGoneAndNoInputUntilTheyAre) {
  host.TapOn("PLAY");
  LastMove();
  host.Advance(1.1);
  ASSERT_TRUE(Shown("ButtonUseExtraLifeOMC"));
  host.TapOn("ButtonUseExtraLifeOMC");
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  EXPECT_FALSE(Shown("SecondChanceCanvas"));
  // The life is spent and the panel closed at once, but the board stays in its waiting state until
  // the last tile is gone, so a swipe cannot act on tiles that are about to vanish.
  EXPECT_EQ(Board().state, GameState::WaitingForMoveToEnd) << "no move while tiles shrink away";
  host.Advance(1.8);
  EXPECT_EQ(Board().state, GameState::Playing);
  int left = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) left += Board().TileAt(r, c).Number() != 0;
  }
  // Fourteen tiles lie below 32 after the last move, the spawned one included, which is within the
  // limit of fifteen removals. So none of them is spared.
  EXPECT_EQ(left, 2) << "the 64 and the 32";
  EXPECT_THAT(test_support::AnalyticsEvents(), Contains(HasSubstr("OMC_MINI_GAME")));
}

TEST_F(Scene, TheEndConfirmPaysAtOnceAndTheTimerOfTheEndedGameDoesNotComeBack) {
  host.TapOn("PLAY");
  LastMove();
  // Tapped within the second after the last move, while the countdown to the second chance is
  // still running.
  host.TapOn("EndBt");
  EXPECT_TRUE(Shown("EndCanvas"));
  EXPECT_EQ(Board().state, GameState::Paused);
  host.TapOn("EndYes");
  host.Step();
  EXPECT_TRUE(Shown("GameOverCanvas")) << "no interstitial was loaded";
  EXPECT_EQ(services.profile.Silver(), 560);
  // Goes past the moment at which the countdown would have fired. A second game over would show
  // the panel or pay another 60.
  host.Advance(2);
  EXPECT_FALSE(Shown("SecondChanceCanvas")) << "the cancelled timer offers no second chance afterwards";
  EXPECT_EQ(services.profile.Silver(), 560) << "paid once";

  host.TapOn("ReplayBt");
  EXPECT_FALSE(Shown("GameOverCanvas"));
  EXPECT_EQ(ScoreTracker::instance()->Score(), 0);
}

TEST_F(Scene, BackHomeDropsTheGameAndAFreshOneIsNotEndedByTheOldTimer) {
  host.TapOn("PLAY");
  LastMove();
  // Leaves inside the same second. Going back home drops the game instead of ending it, so the
  // 1000 points pay nothing and the silver stays at 500.
  host.TapOn("BackBt");
  host.TapOn("BackHomeYes");
  EXPECT_TRUE(Shown("MainMenuCanvas"));
  host.TapOn("PLAY");
  // Long enough for the old countdown to fire into the fresh game if leaving had not cancelled it.
  host.Advance(1.5);
  EXPECT_EQ(Board().state, GameState::Playing);
  EXPECT_FALSE(Shown("SecondChanceCanvas"));
  EXPECT_EQ(services.profile.Silver(), 500);
}

// Passing true leaves the first-time key unset, so the game opens with its tutorial. The profile
// lists neither silver nor lives, which these tests do not use.
struct FirstVisit : Scene {
  FirstVisit() : Scene(R"({"TutorialStep":3})", true) {}
};

TEST_F(FirstVisit, TheTutorialShowsOnceAndRefusesMovesUntilSkipped) {
  EXPECT_TRUE(Shown("TutorialCanvas"));
  // The key is written as soon as the tutorial is shown, not when it is finished, so leaving
  // halfway does not bring it back.
  EXPECT_EQ(Settings().GetInt(G2048::FirstTimeKey), 1);
  // This flag is what holds moves back; skipping has to clear it as well as hide the canvas.
  EXPECT_TRUE(Board().isTutorial);
  test_support::Shot("g2048-tutorial");
  host.TapOn("1/3 Next");
  EXPECT_TRUE(Shown("imgIndicator2"));
  host.TapOn("2/3 Next");
  EXPECT_TRUE(Shown("imgIndicator3"));
  host.TapOn("SKIP");
  EXPECT_FALSE(Shown("TutorialCanvas"));
  EXPECT_FALSE(Board().isTutorial);
  EXPECT_TRUE(Shown("MainMenuCanvas"));
}

struct Rewards : Scene {
  // One doubler is owned and no extra life is listed, so the double can be taken once in a test.
  Rewards() : Scene(R"({"TutorialStep":3,"Silver":500,"DoubleCoin":1})") {}

  // Ends a game whose reward is `reward` through the end confirm (3 silver for every 50 points).
  void EndWith(int reward) {
    // The result of this tap is not checked: after a Replay the game is already running and the
    // menu is hidden, so the helper works from either place.
    host.TapOn("PLAY");
    // Finds the lowest score that pays the reward, by rounding reward * 50 / 3 up. For 7 that is
    // 116 with a remainder, so 117, and 117 * 3 / 50 gives 7 again. For 60 it is exactly 1000.
    ScoreTracker::instance()->SetScore(reward * 50 / 3 + (reward * 50 % 3 ? 1 : 0));
    // The score was set without a move, so the running reward has to be refreshed by hand before
    // the game ends.
    Board().updateFishs();
    host.TapOn("EndBt");
    host.TapOn("EndYes");
    host.Step();
  }
  // As EndWith, with the adverts loaded: the interstitial that the end brings is closed, and the board offers the
  // free fish, and the double with a doubler owned.
  void EndPastTheInterstitial(int reward) {
    // A failed ASSERT leaves only this helper, not the test that called it. Callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE so that they stop too.
    ASSERT_TRUE(AdsTestKit::PreLoad(host));
    EndWith(reward);
    ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  }
  std::string Counted() const {
    return GameObject::FindInWorld("SilverGameOver")->GetComponent<UI::XText>()->Value();
  }
};

TEST_F(Rewards, TheBoardCountsTheRewardInTenthsAtMostOnceAFrameAndTheDoubleCountsOn) {
  struct Case {
    int reward, step;
  };
  // The step is a tenth of the reward, rounded down but at least 1: 15 counts by 1 and 60 by 6.
  for (const Case& c : {Case{7, 1}, Case{15, 1}, Case{60, 6}}) {
    EndWith(c.reward);
    std::vector<std::string> shown{Counted()};
    // The limit of 300 frames ends the loop if the count never arrives; the assertion below then
    // reports the value it stopped at.
    for (int frame = 0; frame < 300 && shown.back() != "x" + std::to_string(c.reward); ++frame) {
      host.Step();
      if (Counted() != shown.back()) shown.push_back(Counted());
    }
    ASSERT_EQ(shown.back(), "x" + std::to_string(c.reward));
    EXPECT_EQ(shown[1], "x" + std::to_string(c.step)) << c.reward;
    // Counting from x0 to x60 by 6 shows 11 values. Two steps within one frame would skip a value
    // and make the list shorter.
    EXPECT_EQ(static_cast<int>(shown.size()), c.reward / c.step + 1) << c.reward;
    host.TapOn("ReplayBt");
  }
  const int fish = TimesPlayed("fish_raise");
  EndWith(0);
  EXPECT_EQ(Counted(), "x0");
  host.Advance(2);
  EXPECT_EQ(TimesPlayed("fish_raise"), fish) << "nothing to count";
}

TEST_F(Rewards, TheDoubleWantsALoadedVideoThoughItShowsNone) {
  EndWith(60);
  // A doubler is owned, so the missing video is the only reason for the button to stay away.
  EXPECT_FALSE(Shown("DoubleCoinBt")) << "no video loaded";
  host.Advance(1);  // the board has popped in
  ASSERT_TRUE(host.TapOn("ReplayBt"));
  ASSERT_NO_FATAL_FAILURE(EndPastTheInterstitial(60));
  host.Step();
  ASSERT_TRUE(Shown("DoubleCoinBt"));
  host.Advance(1);
  const int silver = services.profile.Silver();
  ASSERT_TRUE(host.TapOn("DoubleCoinBt"));
  // The profile receives the silver with the tap, while the board's figure catches up over the
  // next moments. No video is watched in between.
  EXPECT_EQ(services.profile.Silver(), silver + 60);
  EXPECT_EQ(services.profile.DoubleCoin(), 0);
  host.Advance(3);
  EXPECT_EQ(Counted(), "x120");
}

// The double counts as the board's own count does: half a second, then steps of a tenth of the doubled reward at
// least 1 / the doubled reward s apart, on from what the board shows, ending on the profile's balance.
TEST_F(Rewards, ADoubleCountsOnAfterHalfASecondInStepsOneOverTheDoubledRewardApart) {
  ASSERT_NO_FATAL_FAILURE(EndPastTheInterstitial(60));
  ASSERT_TRUE(host.WaitFor("DoubleCoinBt"));
  host.Advance(3);
  ASSERT_EQ(Counted(), "x60");
  ASSERT_TRUE(host.TapOn("DoubleCoinBt"));
  ASSERT_EQ(services.profile.DoubleCoin(), 0) << "doubled";
  const Ticks doubledAt = Time::Now(Clock::Game);

  // A frame must be shorter than the 8.3 ms between steps, or several steps could fall into one
  // frame and their spacing could not be measured.
  constexpr Ticks Frame = std::chrono::milliseconds(2);
  constexpr double Lead = 0.5, Interval = 1.0 / 120, Slack = 1e-5;
  std::vector<std::string> shown;
  std::vector<double> at;  // s after the double
  ASSERT_TRUE(host.StepUntil(
      [&] {
        // Records a value only when it changes. Before the first change it compares with x60, the
        // figure already on the board, so x60 itself is not listed.
        if (Counted() != (shown.empty() ? "x60" : shown.back())) {
          shown.push_back(Counted());
          at.push_back(std::chrono::duration<double>(Time::Now(Clock::Game) - doubledAt).count());
        }
        return Counted() == "x120";
      },
      1000, Frame));
  // The step is a tenth of the doubled reward, 120 / 10 = 12, and the count goes on from 60
  // instead of starting again at 0.
  EXPECT_THAT(shown, testing::ElementsAre("x72", "x84", "x96", "x108", "x120"));
  ASSERT_FALSE(at.empty());
  EXPECT_GE(at[0], Lead + Interval - Slack);
  // A change is noticed at the end of a frame, so it may be seen up to one frame late. The count
  // is in nanoseconds, and 1e-9 turns it into 0.002 s.
  EXPECT_LT(at[0], Lead + Interval + Frame.count() * 1e-9 + Slack);
  for (std::size_t i = 1; i < at.size(); ++i) {
    EXPECT_GE(at[i] - at[i - 1], Interval - Slack) << shown[i];
    EXPECT_LT(at[i] - at[i - 1], Interval + Frame.count() * 1e-9 + Slack) << shown[i];
  }
  host.Advance(1);
  test_support::Shot("g2048-result-board-after-double");
  EXPECT_EQ(Counted(), "x120");
  EXPECT_EQ(Label("TotalSilversOnBoard"), std::to_string(services.profile.Silver()));
  // 500 to start with, 60 for the game and 60 for the double.
  EXPECT_EQ(services.profile.Silver(), 620);
}

TEST_F(Rewards, ADoubleOfAGameThatEarnedNothingPaysNothingAfterAGameThatEarned) {
  ASSERT_NO_FATAL_FAILURE(EndPastTheInterstitial(60));
  host.Advance(3);
  ASSERT_TRUE(host.TapOn("ReplayBt"));
  // The game before earned 60. If that amount were still remembered, the double below would pay it
  // out again.
  ASSERT_NO_FATAL_FAILURE(EndPastTheInterstitial(0));
  ASSERT_TRUE(host.WaitFor("DoubleCoinBt"));
  // Read before the tap, so the check covers exactly what the double adds.
  const int silver = services.profile.Silver();
  ASSERT_TRUE(host.TapOn("DoubleCoinBt"));
  host.Advance(3);
  test_support::Shot("g2048-result-board-double-of-nothing");
  EXPECT_EQ(services.profile.Silver(), silver);
  EXPECT_EQ(Counted(), "x0");
  EXPECT_EQ(Label("TotalSilversOnBoard"), std::to_string(silver));
}

TEST_F(Rewards, TheMenuAndTheBoardShowTheBalanceThePlayerHoldsAfterAPayoutADoubleAndFreeFish) {
  ASSERT_NO_FATAL_FAILURE(EndPastTheInterstitial(60));
  ASSERT_TRUE(host.WaitFor("DoubleCoinBt"));
  host.Advance(3);
  EXPECT_EQ(Label("TotalSilversOnBoard"), "560");
  ASSERT_TRUE(host.TapOn("DoubleCoinBt"));
  host.Advance(3);
  EXPECT_EQ(Label("TotalSilversOnBoard"), "620");
  ASSERT_TRUE(host.TapOn("FreeCoinBt"));
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  host.Advance(4);
  const int silver = services.profile.Silver();
  // Only a lower bound is given for the free fish; the labels are then compared with the balance
  // the profile really holds.
  ASSERT_GE(silver, 620 + 100) << "the free fish paid";
  EXPECT_EQ(Label("TotalSilversOnBoard"), std::to_string(silver));

  // Goes back to the menu through a new game, so the menu has to pick up a balance that changed
  // since it was last shown.
  host.TapOn("ReplayBt");
  host.TapOn("BackBt");
  host.TapOn("BackHomeYes");
  ASSERT_TRUE(Shown("MainMenuCanvas"));
  test_support::Shot("g2048-menu-after-reward");
  EXPECT_EQ(Label("SliverLable"), std::to_string(silver));
  EXPECT_EQ(Label("BestScoreLable"), "BEST SCORE: " + std::to_string(ScoreTracker::StoredBest()));
}

TEST_F(Scene, AContinueOnABoardWithNothingBelow64StillClearsTiles) {
  host.TapOn("PLAY");
  Set({{{64, 128, 64, 128}, {128, 64, 128, 64}, {64, 128, 64, 128}, {128, 64, 128, 64}}});
  // Called directly, so the panel is there at once without a last move and its one-second wait.
  Board().GameOver();
  ASSERT_TRUE(Shown("ButtonUseExtraLifeOMC"));
  host.TapOn("ButtonUseExtraLifeOMC");
  host.Advance(1.8);
  int left = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) left += Board().TileAt(r, c).Number() != 0;
  }
  // Raising the limit until something can be removed means that a life is never spent for nothing.
  // The eight 128s remain.
  EXPECT_EQ(left, 8) << "the 64s go, since 32 and 64 found nothing";
  EXPECT_EQ(Board().state, GameState::Playing);
}

TEST_F(FirstVisit, EachPageHasItsTextStepLabelAndDot) {
  auto& tutorial = *GameObject::FindInWorld("TutorialCanvas")->GetComponent<Tutorial>();
  struct Case {
    float step;
    const char* label;
    float grey;
    const char* dot;
  };
  // The label and the grey do not change at the same point: between 0.33 and 0.66 only the grey
  // moves, from 0.188 to 0.19, while page 2 stays. The third page has been reached by 0.8.
  for (const Case& c : {Case{0, "1/3 Next", 0.188f, "imgIndicator1"}, Case{0.33f, "2/3 Next", 0.188f, "imgIndicator2"},
                        Case{0.66f, "2/3 Next", 0.19f, "imgIndicator2"}, Case{0.8f, "3/3", 0.19f, "imgIndicator3"}}) {
    // Hands the scroll position straight to the handler; x carries the progress through the pages
    // and y is left at 0.
    tutorial.PageViewChangeValueEvent({c.step, 0});
    EXPECT_EQ(tutorial.textStep->text, c.label) << c.step;
    EXPECT_FLOAT_EQ(tutorial.textStep->color.r, c.grey) << c.step;
    EXPECT_TRUE(Shown(c.dot)) << c.step;
  }
  // The loop ended on the last page, so this is the text of page 3.
  EXPECT_EQ(tutorial.textGuide->text, "IT'S OVER WHEN THE BOARD\n FILL UP...");
}

}  // namespace
}  // namespace MiniGames::G2048
