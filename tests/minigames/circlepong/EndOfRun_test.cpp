/*
 * Drives the circle pong scene from a lost ball to what follows: the second-chance panel, an
 * interstitial, or the result board with its counted payout. The tests start a run, score by
 * calling OnBounce directly, and lose by placing the ball outside the ring. Where a loss leads
 * hangs on the profile's ExtraLife, on a loaded rewarded video and on the chances already used, so
 * the fixtures start from different profiles. Frames last 20 ms, 50 to a second. The last two
 * tests check steering by finger and by arrow instead.
 */
#include <gmock/gmock.h>

#include <vector>

#include "minigames/circlepong/Joystick.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "tests/minigames/circlepong/PongSceneTest.h"
#include "tests/support/Shot.h"

namespace MiniGames::CirclePong {
namespace {

using engine::ads::AdCall;
using engine::ads::AdFormat;
using engine::ads::AdScript;
using engine::ads::LoadOutcome;

int Shows(AdFormat format) { return AdScript::CountCalls(format, AdCall::Kind::Show); }

// With ExtraLife at 0 the panel opens just for a video, so a loaded rewarded ad decides between
// the panel and the end of the run. DoubleCoin at 1 allows one doubled payout.
struct PongEnd : PongSceneTest {
  explicit PongEnd(const std::string& profile = R"({"TutorialStep":3,"ExtraLife":0,"Silver":100,"DoubleCoin":1})")
      : PongSceneTest(profile) {}

  Frame::SecondChancePanel& panel() { return *manager().secondChancePanel; }
  Frame::ResultBoard& board() { return *manager().resultBoard; }
  // The ball out at the top of the ring, and the frame that sees it.
  void Lose() {
    // The ring ends at distance 5 from the centre, so 5.2 is already out and one frame is enough.
    PutBall({0, 5.2f});
    Frames();
  }
  void NoVideo() {
    // The queued failures must outnumber the rewarded loads asked for during a test, or a video
    // would become ready after all.
    for (int i = 0; i < 50; ++i) AdScript::QueueLoad(AdFormat::Rewarded, LoadOutcome::Fail("No fill"));
  }
  // Sends the down alone, so a test can look at what the press does before Release sends the up.
  void Press(const engine::Component& widget) {
    const engine::Vec2 at = engine::Canvas::LocalToScreen(widget.transform());
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, at});
    Frames();
  }
  void Release(const engine::Component& widget) {
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up,
                                             engine::Canvas::LocalToScreen(widget.transform())});
    Frames();
  }
  void Replay() {
    Frames(30);  // the board's pop-in
    Tap(*board().ReplayBt);
    ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 400));
  }
};

TEST_F(PongEnd, TheInterstitialComesAtTheGamesCountedZeroThreeAndSix) {
  // A declined video ends the run without an interstitial whatever the counter says, so no video
  // may be on offer here.
  NoVideo();
  Open();
  StartRun();
  ASSERT_FALSE(G::AdsService()->IsRewardedAdLoaded());
  std::vector<int> shownAt;
  // The counter goes up by one for each ended run. Seven losses cover 0 to 6, and the advert comes
  // at the multiples of three.
  for (int counter = 0; counter <= 6; ++counter) {
    ASSERT_EQ(engine::Settings().GetInt("pong_game_play"), counter);
    AdScript::ClearCalls();
    Lose();
    if (Shows(AdFormat::Interstitial) == 1) {
      shownAt.push_back(counter);
      EXPECT_FALSE(board().gameObject().activeSelf()) << "the board waits for the close";
      ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
      Frames();
    }
    ASSERT_TRUE(board().gameObject().activeSelf()) << counter;
    if (counter < 6) Replay();
    // The next interstitial is waited for, or a due one could be missing at the next loss merely
    // because it was still loading.
    if (!G::AdsService()->IsInterstitialLoaded()) {
      ASSERT_TRUE(host.StepUntil([] { return G::AdsService()->IsInterstitialLoaded(); }));
    }
  }
  EXPECT_THAT(shownAt, testing::ElementsAre(0, 3, 6));
  // One start by StartRun and six by Replay; the last loss gets no replay.
  EXPECT_EQ(manager().GamesPlayed(), 7);
}

TEST_F(PongEnd, TheBoardCountsSeventyFiveInTenthsAndAnEarlyDoubleEndsAtTwice) {
  Open();
  StartRun();
  // Fifty bounces pay 75, which takes the profile from 100 to 175.
  for (int i = 0; i < 50; ++i) manager().OnBounce();
  // The video chance taken and used, so that the next loss ends the run.
  Lose();
  ASSERT_TRUE(panel().IsOpen());
  Tap(*panel().SkipBtn);
  ASSERT_TRUE(board().gameObject().activeSelf());
  EXPECT_EQ(services.profile.Silver(), 175) << "paid before the count";
  EXPECT_FLOAT_EQ(manager().BallSpeed, 3.3f) << "the speed back at its start";
  // Read before the first step, so the list opens with x0. A tenth of 75 cut to a whole number is
  // 7: ten steps reach 70, and the eleventh stops at 75 instead of running on to 77.
  std::vector<std::string> shown{board().SilverGameOver->Value()};
  for (int i = 0; i < 200 && board().SilverCount->IsRunning(); ++i) {
    Frames();
    // A value stays up for several frames, so it is noted when it changes.
    if (shown.back() != board().SilverGameOver->Value()) shown.push_back(board().SilverGameOver->Value());
  }
  EXPECT_THAT(shown, testing::ElementsAre("x0", "x7", "x14", "x21", "x28", "x35", "x42", "x49", "x56", "x63", "x70",
                                          "x75"));

  // Again, with the double pressed during the first count's pause; the replay's countdown starts at 7 again.
  Frames(30);
  Tap(*board().ReplayBt);
  ASSERT_TRUE(FramesUntil([] { return manager().ContinueUI->activeSelf(); }, 100));
  EXPECT_EQ(manager().CountdownText->Text->Value(), "7");
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 400));
  // The score starts from 0 after a replay: these bounces pay 75 again, where a score of 100 would
  // pay 165.
  for (int i = 0; i < 50; ++i) manager().OnBounce();
  Lose();
  Tap(*panel().SkipBtn);
  ASSERT_TRUE(board().gameObject().activeSelf());
  // Ten frames, 0.2 seconds, keep the press inside the pause. The double adds another 75, so the
  // count must go on to 150 and not stop at the 75 it was started with.
  Frames(10);
  Tap(*board().DoubleCoinBt);
  Frames(200);
  EXPECT_EQ(board().SilverGameOver->Value(), "x150");
  EXPECT_EQ(services.profile.Silver(), 175 + 150);
  EXPECT_EQ(services.profile.DoubleCoin(), 0);
  EXPECT_FALSE(board().DoubleCoinBt->interactable);
}

// Every balance on the screen, the board's and the top counter, against the profile's once the counts are over.
struct PongBalances : PongEnd {
  // The run's one bounce pays 1; a loaded video offers the panel, which is declined.
  void LoseAPayingRun() {
    // Without a bounce the payout would be 0 and no balance would move.
    manager().OnBounce();
    Lose();
    if (panel().IsOpen()) Tap(*panel().SkipBtn);
    // With no video on offer the end may bring an interstitial, and the board stays hidden until
    // that is closed.
    if (AdsTestKit::CloseAdvert(host)) Frames();
    ASSERT_TRUE(board().gameObject().activeSelf());
  }
  // The payout and the balance have a count each; both must stop before the texts can be compared
  // with the profile.
  bool Counted() {
    return FramesUntil([this] { return !board().SilverCount->IsRunning() && !board().BalanceCount->IsRunning(); }, 600);
  }
  // The board's total is a bare number while the top counter carries an x, hence the x put before
  // Silver() in comparisons with Top().
  std::string Board() { return board().TotalSilversOnBoard->Value(); }
  std::string Top() { return manager().TotalSilvers.front()->Value(); }
  std::string Silver() { return std::to_string(services.profile.Silver()); }
};

TEST_F(PongBalances, TheBoardAndTheTopCounterEndAtTheProfilesAfterThePayoutTheDoubleTheFreeFishAndReplays) {
  Open();
  EXPECT_EQ(Top(), "x100");
  StartRun();
  LoseAPayingRun();
  EXPECT_EQ(services.profile.Silver(), 101) << "paid at once";
  ASSERT_TRUE(Counted());
  Frames(30);
  test_support::Shot("pong-board-counted");
  EXPECT_EQ(Board(), "101");
  EXPECT_EQ(Top(), "x101");

  Tap(*board().DoubleCoinBt);
  ASSERT_TRUE(Counted());
  EXPECT_EQ(services.profile.Silver(), 102);
  EXPECT_EQ(Board(), "102");
  EXPECT_EQ(Top(), "x102");

  ASSERT_TRUE(board().FreeCoinBt->interactable);
  Tap(*board().FreeCoinBt);
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  // The reward needs frames to reach the profile. The check that the balance grew keeps the
  // comparisons after it from passing on an unchanged 102.
  Frames(2);
  ASSERT_GT(services.profile.Silver(), 102);
  ASSERT_TRUE(Counted());
  EXPECT_EQ(Board(), Silver());
  EXPECT_EQ(Top(), "x" + Silver());

  Replay();
  EXPECT_EQ(Top(), "x" + Silver()) << "through the replay";
  LoseAPayingRun();
  ASSERT_TRUE(Counted());
  EXPECT_EQ(Board(), Silver());
  EXPECT_EQ(Top(), "x" + Silver());

  // A replay taken while the free fish are still counting ends that count where the profile stands.
  ASSERT_TRUE(board().FreeCoinBt->interactable);
  Tap(*board().FreeCoinBt);
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  Frames(2);
  ASSERT_TRUE(board().BalanceCount->IsRunning());
  // Tapped directly, since Replay() would first wait 30 frames and give the running count time to
  // finish.
  Tap(*board().ReplayBt);
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 400));
  EXPECT_EQ(Top(), "x" + Silver());
  // The board has to open at this number and count up by the 1 just paid, although the profile
  // already holds the new balance.
  const int before = services.profile.Silver();
  LoseAPayingRun();
  EXPECT_EQ(Board(), std::to_string(before)) << "the board opens on the balance before its payout";
  ASSERT_TRUE(Counted());
  EXPECT_EQ(Board(), Silver());
  EXPECT_EQ(Top(), "x" + Silver());
}

// Close, double and free fish sound as the other boards' controls do, once a press; replay and menu too.
TEST_F(PongBalances, EachBoardControlSoundsOnceAPress) {
  Open();
  StartRun();
  LoseAPayingRun();
  Frames(30);
  // The clicks are read before an advert is closed, so the tap alone is measured; closing it
  // leaves the board free for the next control.
  const auto clicksOf = [this](const engine::Component& control) {
    const int before = ::TimesPlayed("button_clicked");
    Tap(control);
    const int clicks = ::TimesPlayed("button_clicked") - before;
    if (AdsTestKit::CloseAdvert(host)) Frames();
    return clicks;
  };
  EXPECT_EQ(clicksOf(*board().DoubleCoinBt), 1);
  EXPECT_EQ(clicksOf(*board().FreeCoinBt), 1);
  EXPECT_EQ(clicksOf(*board().ReplayBt), 1);
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 400));
  LoseAPayingRun();
  Frames(30);
  // ReloadBt leads back to the menu, so the next run begins with StartRun and its tap on PlayBt.
  EXPECT_EQ(clicksOf(Named("ReloadBt")), 1);
  test_support::SettleScreens(host);
  StartRun();
  LoseAPayingRun();
  Frames(30);
  EXPECT_EQ(clicksOf(*board().CloseBt), 1);
  test_support::SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
}

// The one life brings the panel up in its life form first, and in its video form at the next loss.
struct PongChances : PongEnd {
  PongChances() : PongEnd(R"({"TutorialStep":3,"ExtraLife":1,"Silver":100})") {}
};

TEST_F(PongChances, ALifeThenAVideoThenTheEndWithTheScoreAndSpeedKept) {
  Open();
  StartRun();
  ASSERT_TRUE(G::AdsService()->IsRewardedAdLoaded());
  // Speed rises by 2 at each fifth bounce, so seven bounces hold one rise: 3.3 + 2 = 5.3.
  for (int i = 0; i < 7; ++i) manager().OnBounce();
  const float speed = manager().BallSpeed;
  ASSERT_FLOAT_EQ(speed, 5.3f);
  Lose();
  ASSERT_TRUE(panel().IsOpen());
  EXPECT_TRUE(panel().boardExtralife->activeSelf());
  EXPECT_EQ(panel().lbExtraLife->Value(), "x1");
  // The title stands at 464 above the life board, and at 398 in the video form.
  EXPECT_FLOAT_EQ(panel().titleOMC->transform().localPosition().y, 464);
  // The press, not the release, takes the life.
  Press(*panel().ButtonUseExtraLifeOMC);
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  Release(*panel().ButtonUseExtraLifeOMC);
  EXPECT_FALSE(panel().IsOpen());
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 300));
  EXPECT_EQ(manager().CurrentScore(), 7);
  EXPECT_FLOAT_EQ(manager().BallSpeed, speed);
  EXPECT_FLOAT_EQ(ball().velocity.y, -speed) << "served at the speed reached";

  Lose();
  ASSERT_TRUE(panel().IsOpen());
  EXPECT_FALSE(panel().boardExtralife->activeSelf()) << "the life chance is used: the video form";
  Frames(25);
  // The same handler on the video control: the state decides. The timer stands still while the video is up.
  Press(*panel().ButtonVideoAdsOMC);
  ASSERT_TRUE(manager().IsWatchingAds());
  const float left = manager().SkipCounter();
  // Six seconds, longer than the five or so the panel stays open, so a running timer would have
  // closed it.
  Frames(300);
  EXPECT_FLOAT_EQ(manager().SkipCounter(), left);
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  Frames(2);
  EXPECT_FALSE(panel().IsOpen());
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 300));
  EXPECT_EQ(manager().CurrentScore(), 7);

  // Neither chance comes back within a run, so the third loss goes straight to its end.
  Lose();
  EXPECT_FALSE(panel().IsOpen()) << "both chances used";
  if (AdsTestKit::CloseAdvert(host)) Frames();
  ASSERT_TRUE(board().gameObject().activeSelf());
  EXPECT_EQ(board().ScoreTextGameOver->Value(), "7");
  EXPECT_FLOAT_EQ(manager().BallSpeed, 3.3f);
}

TEST_F(PongEnd, ThePanelTimesOutIntoSkipAndAVideoPressedAfterwardsOnlyClicks) {
  Open();
  StartRun();
  Lose();
  ASSERT_TRUE(panel().IsOpen());
  // The offer lasts about 250 frames, 5 seconds. Running out has the same result as Skip: the
  // board.
  Frames(249);
  EXPECT_TRUE(panel().IsOpen());
  Frames(2);
  EXPECT_FALSE(panel().IsOpen());
  EXPECT_TRUE(board().gameObject().activeSelf());
  AdScript::ClearCalls();
  const int clicks = ::TimesPlayed("button_clicked");
  // Called directly, as the closed panel has no button to tap. A late call must not start a video
  // for a run that has ended.
  manager().Watch();
  EXPECT_EQ(::TimesPlayed("button_clicked"), clicks + 1);
  EXPECT_EQ(Shows(AdFormat::Rewarded), 0);
}

TEST_F(PongEnd, ADragBegunInsideSteersOneBegunOutsideDoesNotAndOnlyTheFirstFingerCounts) {
  Open();
  StartRun();
  const Joystick& joystick = *engine::GameObject::FindInWorld("Joystick")->GetComponent<Joystick>();
  using A = engine::PointerInput::Action;
  // Below the area, where the arrows are.
  Touch(A::Down, {0, -7});
  // Where the touch went down decides: moving on to (3, 0), inside the area, must not start a
  // drag.
  Touch(A::Move, {3, 0});
  EXPECT_FALSE(joystick.IsDrag());
  EXPECT_FLOAT_EQ(pivot().localRotation(), 0);
  Touch(A::Up, {3, 0});

  Touch(A::Down, {1, 1});
  ASSERT_TRUE(joystick.IsDrag());
  // Straight up is 90 degrees, and the pivot stands a quarter turn ahead of the finger: 180.
  Touch(A::Move, {0, 3});
  EXPECT_NEAR(pivot().localRotation(), 180, 0.5f);
  // A second finger does not steer.
  Touch(A::Down, {-3, 0}, 1);
  // Had this finger steered, the pivot would stand near 260.
  Touch(A::Move, {-3, 0.5f}, 1);
  EXPECT_NEAR(pivot().localRotation(), 180, 0.5f);
  Touch(A::Up, {-3, 0.5f}, 1);
  // A cancelled first finger keeps the drag.
  Touch(A::Cancel, {0, 3});
  EXPECT_TRUE(joystick.IsDrag());
  // An up ends the drag where the cancel did not, so finger 0 goes down and up once more.
  Touch(A::Down, {3, 0});
  Touch(A::Up, {3, 0});
  EXPECT_FALSE(joystick.IsDrag());
}

TEST_F(PongEnd, TheArrowsTurnThePaddleOnlyInPlayAndAHoldThroughTheCountdownCounts) {
  Open();
  // StartRun would run past the countdown, and the press has to fall inside it.
  Tap(Named("PlayBt"));
  ASSERT_TRUE(FramesUntil([] { return manager().ContinueUI->activeSelf(); }, 400));
  Control& control = *manager().m_Platform;
  Press(Named("LeftBt"));
  // The direction is stored at the press, but the paddle waits for play; the hold then counts
  // without a new press.
  EXPECT_FLOAT_EQ(control.Horizontal(), -1);
  Frames(10);
  EXPECT_FLOAT_EQ(pivot().localRotation(), 0) << "no play yet";
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 200));
  // Fifty frames are one second. The tolerance of 2 is a little over one frame's turn of 1.5
  // degrees.
  Frames(50);
  EXPECT_NEAR(pivot().localRotation(), 75, 2) << "75 degrees a second, counter-clockwise";
  Release(Named("LeftBt"));
  EXPECT_FLOAT_EQ(control.Horizontal(), 0);
  Press(Named("RightBt"));
  EXPECT_FLOAT_EQ(control.Horizontal(), 1);
  Release(Named("RightBt"));
}

}  // namespace
}  // namespace MiniGames::CirclePong
