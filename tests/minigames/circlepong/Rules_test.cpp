/*
 * Checks the circle pong's numbers one rule at a time. Bounce, payout and finger angle are called
 * as plain functions with no scene. The other tests open the seeded scene, set the ball, the speed
 * or a stored setting, and step frames of 20 ms. Order matters there: a setting is written before
 * Open, and the ball is placed once play has started.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "minigames/circlepong/Joystick.h"
#include "services/ads/IAdsService.h"
#include "minigames/frame/MiniGameInfo.h"
#include "platform/audio/AudioListener.h"
#include "platform/settings/SettingsStore.h"
#include "tests/minigames/circlepong/PongSceneTest.h"

namespace MiniGames::CirclePong {
namespace {

using engine::Vec2;

TEST(CirclePongBounce, IsExactArithmeticOfThePointTheVariantAndThePaddle) {
  const Vec2 down{0, 1};
  const Vec2 diagonal{std::sqrt(0.5f), std::sqrt(0.5f)};
  struct Case {
    Vec2 point;
    float r;
    Vec2 paddleUp;
    Vec2 expected;
  };
  // With r = 0 a row is 3.3 times the mirrored unit vector of the point, less that unit vector.
  // For (3, -4) the unit vector is (0.6, -0.8); its mirror gives (1.98, 2.64), and the subtraction
  // leaves (1.38, 3.44). The centre has no direction and must give zero, not NaN.
  const Case cases[] = {
      {{0, -4.5f}, 0, down, {0, 4.3f}},
      // Within 0.00001 of 0 the variant does not pick a side: the reflection is taken from the point itself.
      {{0, -4.5f}, 0.00001f, down, {0.00001f, 4.30001f}},
      {{0, -4.5f}, -0.00001f, down, {-0.00001f, 4.29999f}},
      {{0, -4.5f}, 0.5f, down, {0.5f, 4.8f}},
      {{0, -4.5f}, -0.5f, down, {-0.5f, 3.8f}},
      {{3, -4}, 0, down, {1.38f, 3.44f}},
      {{4.5f, 0}, 0.5f, {-1, 0}, {-3.71530f, -0.10544f}},
      {{-3, -3}, -0.5f, diagonal, {2.09873f, 2.88595f}},
      {{0, 0}, 0, down, {0, 0}},
  };
  for (const Case& c : cases) {
    const Vec2 v = Ball::BounceVelocity(c.point, c.r, c.paddleUp, 3.3f);
    EXPECT_NEAR(v.x, c.expected.x, 2e-5f) << c.point.x << "," << c.point.y << " r=" << c.r;
    EXPECT_NEAR(v.y, c.expected.y, 2e-5f) << c.point.x << "," << c.point.y << " r=" << c.r;
  }
}

TEST(CirclePongPayout, FollowsTheTwoRates) {
  const auto& game = Frame::Info(Frame::GameId::CirclePong);
  // Up to 50 a point pays 1.5, rounded down: 49 gives 73. Beyond that each whole five adds 9 to
  // 75, so 54 still gives 75, 55 gives 84 and 100 gives 75 + 90 = 165.
  const std::pair<int, int> table[] = {{0, 0},   {1, 1},   {2, 3},   {3, 4},    {10, 15},   {49, 73},
                                       {50, 75}, {54, 75}, {55, 84}, {60, 93}, {100, 165}, {200, 345}};
  for (const auto& [score, payout] : table) EXPECT_EQ(game.Payout(score), payout) << score;
}

TEST(CirclePongJoystick, PointsThePivotAtTheFingerPlusAQuarterTurn) {
  EXPECT_FLOAT_EQ(Joystick::PlatformAngle({1, 0}), 90);
  EXPECT_FLOAT_EQ(Joystick::PlatformAngle({0, 1}), 180);
  // Straight down is 270 degrees, and the quarter turn makes it 360, which is not wrapped to 0.
  EXPECT_FLOAT_EQ(Joystick::PlatformAngle({0, -1}), 360);
  EXPECT_FLOAT_EQ(Joystick::PlatformAngle({-1, -1}), 315);
  EXPECT_FLOAT_EQ(Joystick::PlatformAngle({0, 0}), 90);
}

using PongRules = PongSceneTest;

TEST_F(PongRules, EachFifthBounceSpeedsUpUntilFiftyAndTheBestIsWrittenAtTheBounce) {
  Open();
  Frames();
  GameManager& game = manager();
  for (int k = 1; k <= 60; ++k) {
    // Read before bounce k, so the first rise shows at k = 6. At k = 46 it is 3.3 + 2 * 9 = 21.3,
    // and the fiftieth bounce adds nothing.
    const float expected = k <= 46 ? 3.3f + 2.0f * static_cast<float>((k - 1) / 5) : 21.3f;
    ASSERT_NEAR(game.BallSpeed, expected, 1e-4f) << "bounce " << k;
    game.OnBounce();
  }
  EXPECT_EQ(game.CurrentScore(), 60);
  EXPECT_EQ(engine::Settings().GetInt(GameManager::BestScoreKey), 60);
  EXPECT_TRUE(game.BreakBestScore());
  EXPECT_EQ(game.Silvers.front()->Value(), "x93");
  EXPECT_EQ(game.Golds.front()->Value(), "x0");
}

TEST_F(PongRules, TheBallIsLostAtFiveAndTheLossIsReportedOnce) {
  Open();
  StartRun();
  ASSERT_TRUE(G::AdsService()->IsRewardedAdLoaded());
  PutBall({0, 4.9999f});
  Frames(3);
  ASSERT_TRUE(GameManager::GameStarted());
  // Exactly 5 from the centre, so the limit itself counts as lost.
  PutBall({3, 4});
  Frames(3);
  EXPECT_FALSE(GameManager::GameStarted());
  Frames(30);
  EXPECT_EQ(::TimesPlayed("bouncing_out_of_ring"), 1);
  // No life: the video form, and declining it ends the run without the interstitial whatever the counter.
  const Frame::SecondChancePanel& panel = *manager().secondChancePanel;
  ASSERT_TRUE(panel.IsOpen());
  EXPECT_FALSE(panel.boardExtralife->activeSelf());
  EXPECT_TRUE(panel.ButtonVideoAdsOMC->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(panel.titleOMC->transform().localPosition().y, 398);
  engine::ads::AdScript::ClearCalls();
  Tap(*panel.SkipBtn);
  EXPECT_TRUE(manager().resultBoard->gameObject().activeSelf());
  // The counter stood at 0, when an interstitial would be due; the declined video keeps it away,
  // yet the run is counted.
  EXPECT_EQ(engine::ads::AdScript::CountCalls(engine::ads::AdFormat::Interstitial, engine::ads::AdCall::Kind::Show), 0);
  EXPECT_EQ(engine::Settings().GetInt("pong_game_play"), 1);
}

TEST_F(PongRules, TheServeBouncesOffTheUnturnedPaddleAndGoesOutAtTheTop) {
  Open();
  StartRun();
  ASSERT_TRUE(FramesUntil([] { return manager().CurrentScore() == 1; }, 200));
  EXPECT_GT(ball().velocity.y, 0);
  ASSERT_TRUE(FramesUntil([] { return !GameManager::GameStarted(); }, 300));
  EXPECT_GT(ball().transform().position().y, 4.9f);
  EXPECT_EQ(manager().CurrentScore(), 1);
}

TEST_F(PongRules, ABallAtTheTopSpeedStillBouncesOffThePaddle) {
  Open();
  StartRun();
  // At 23 the ball moves 0.46 in a step, so a check of its position alone could step over the
  // paddle. The speed is set before the new serve that has to use it.
  manager().BallSpeed = 23;
  ball().ResetPosition();
  ball().Init();
  ASSERT_TRUE(FramesUntil([] { return manager().CurrentScore() == 1 || !GameManager::GameStarted(); }, 100));
  EXPECT_EQ(manager().CurrentScore(), 1);
}

TEST_F(PongRules, TheCountdownReadsSevenToOneInHalfSeconds) {
  Open();
  Tap(Named("PlayBt"));
  ASSERT_TRUE(FramesUntil([] { return manager().ContinueUI->activeSelf(); }, 400));
  const UI::XText& digit = *manager().CountdownText->Text;
  EXPECT_EQ(digit.Value(), "7");
  const int before = ::TimesPlayed("count_down");
  // 0.2 s later the 6; one sound a half second; the end at 3 s.
  Frames(9);
  EXPECT_EQ(digit.Value(), "7");
  Frames(3);
  EXPECT_EQ(digit.Value(), "6");
  Frames(25);
  EXPECT_EQ(digit.Value(), "5");
  ASSERT_TRUE(FramesUntil([] { return GameManager::GameStarted(); }, 200));
  EXPECT_EQ(::TimesPlayed("count_down") - before, 6);
  EXPECT_FALSE(digit.gameObject().activeSelf());
}

TEST_F(PongRules, TheAudioSwitchStoresOneOrZeroAndSevenCountsAsOff) {
  engine::Settings().SetInt(GameManager::AudioEnableKey, 7);
  Open();
  Frames();
  EXPECT_FALSE(manager().AudioEnabled());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0);
  Tap(Named("AudioBt"));
  EXPECT_EQ(engine::Settings().GetInt(GameManager::AudioEnableKey), 1);
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 1);
}

TEST_F(PongRules, ASecondShowLeavesOneFreeFishHandler) {
  CirclePong& pong = Open();
  pong.OnHidden();
  // Showing adds the handlers, so hiding must take them off, or one tap would be handled twice.
  pong.OnShown();
  EXPECT_EQ(pong.FreeFishBt->onClick.Count(), 1u);
  EXPECT_EQ(pong.DoubleBt->onClick.Count(), 1u);
}

}  // namespace
}  // namespace MiniGames::CirclePong
