/*
 * Plays losses in the real scene and checks which way each one goes: the offer of a life, the
 * offer of a video, an interstitial or the result board. The fixtures differ in the lives and the
 * tutorial step they seed, and Lose() reports the branch taken. Load failures are queued before
 * the scene opens, and a video that a loss should offer is loaded before that loss. The tests then
 * press a control or let the ring run, and check the state, the lives left and the play counter.
 */
#include "platform/audio/Audio.h"
#include "tests/minigames/flappybird/FlappySceneTest.h"

namespace MiniGames::FlappyBird {
namespace {

using engine::ads::AdCall;
using engine::ads::AdFormat;
using engine::ads::AdScript;
using engine::ads::ShowStep;

// Seeds a profile with the given lives and 100 silver. The step defaults to 3; the tutorial
// fixture passes 0 and still holds a life, to show that the life is not offered.
struct Lives : FlappySceneTest {
  explicit Lives(int lives, int step = 3)
      : FlappySceneTest(R"({"TutorialStep":)" + std::to_string(step) + R"(,"ExtraLife":)" + std::to_string(lives) +
                        R"(,"Silver":100})") {}
};
struct NoLife : Lives {
  NoLife() : Lives(0) {}
};
struct OneLife : Lives {
  OneLife() : Lives(1) {}
};
struct TwoLives : Lives {
  TwoLives() : Lives(2) {}
};
struct FirstGameOfTheTutorial : Lives {
  FirstGameOfTheTutorial() : Lives(1, 0) {}
};

TEST_F(OneLife, TheFirstLossOffersTheLifeAndTheNextTheVideoWhenOneIsLoaded) {
  NoInterstitials();
  Open();
  ASSERT_TRUE(LoadVideo());
  StartRun();
  EXPECT_EQ(Name(Lose()), Name(After::LifeOffer));
  // An offer alone does not mark the life as used; the life goes when the control is pressed.
  EXPECT_FALSE(bird().usedExtraLife());
  EXPECT_EQ(panel().lbExtraLife->Value(), "x1");
  EXPECT_EQ(panel().lbScoreOMC->Value(), "Score 0");

  Tap(*screen().UseExtraLifeOMCBt);
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  EXPECT_EQ(state(), State::Continue);
  EXPECT_FALSE(panel().IsOpen());
  // Going on puts the bird back at its starting height, level, with the pipes cleared, so that it
  // does not meet at once what it just hit.
  EXPECT_EQ(bird().transform().position().y, WorldLayout::BirdStart.y);
  EXPECT_EQ(bird().tilt(), 0);
  EXPECT_EQ(bird().PipeParent->childCount(), 0);
  BackInPlay();
  EXPECT_EQ(Name(Lose()), Name(After::VideoOffer));
  EXPECT_THAT(test_support::AnalyticsEvents(), testing::Contains(testing::StartsWith("OMC_MINI_GAME(GAME_NAME:text=flappy")));
}

TEST_F(OneLife, AfterTheLifeWithNoVideoTheNextLossGoesToTheBoard) {
  NoVideos();
  NoInterstitials();
  Open();
  StartRun();
  EXPECT_EQ(Name(Lose()), Name(After::LifeOffer));
  // On the life offer the continue control spends the life too, as the use-life control does.
  Tap(*screen().ContinueBt);
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  BackInPlay();
  EXPECT_EQ(Name(Lose()), Name(After::Board));
}

TEST_F(NoLife, WithAVideoTheLossOffersItAndMarksTheLifeUsed) {
  NoInterstitials();
  Open();
  ASSERT_TRUE(LoadVideo());
  StartRun();
  EXPECT_EQ(Name(Lose()), Name(After::VideoOffer));
  // With no life to offer, the life chance counts as used, so that after the video the next loss
  // is final.
  EXPECT_TRUE(bird().usedExtraLife());
  EXPECT_TRUE(panel().ButtonVideoAdsOMC->gameObject().activeSelf());

  Tap(*screen().WatchAdsOMCBt);
  EXPECT_FALSE(bird().ProgressBar->IsRunning());
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  Frames();
  EXPECT_TRUE(bird().usedVideo());
  EXPECT_EQ(state(), State::Continue);
  BackInPlay();
  // Both chances are spent: the run is over at the contact, and the board still waits for the pause.
  engine::Transform& at = bird().transform();
  // The dive is done by hand because Lose() waits out the pause, and the state has to be seen
  // before that.
  at.SetPosition({at.position().x, WorldLayout::FloorTop + 0.25f, 0});
  ASSERT_TRUE(FramesUntil([] { return state() != State::Playing; }, 50));
  EXPECT_EQ(state(), State::Dead);
  EXPECT_FALSE(bird().IsShowDeathUI);
  EXPECT_TRUE(FramesUntil([] { return bird().IsShowDeathUI; }, 51));
  EXPECT_FALSE(panel().IsOpen());
}

TEST_F(NoLife, WithNoVideoTheLossGoesThroughTheInterstitialToTheBoard) {
  NoVideos();
  Open();
  StartRun();
  EXPECT_EQ(PlayCounter(), 0);
  EXPECT_EQ(Name(Lose()), Name(After::Interstitial));
  EXPECT_FALSE(bird().IsShowDeathUI);
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  Frames();
  EXPECT_TRUE(bird().IsShowDeathUI);
  EXPECT_EQ(PlayCounter(), 1);
  EXPECT_EQ(Utils::TrackingManager::InterstitialAction(), "gameover_flappy");
}

TEST_F(NoLife, AFailedVideoEndsTheRunOnce) {
  NoInterstitials();
  Open();
  ASSERT_TRUE(LoadVideo());
  StartRun();
  ASSERT_EQ(Name(Lose()), Name(After::VideoOffer));
  // The video will close without a reward, which counts as a failure.
  AdScript::QueueShow(AdFormat::Rewarded, {ShowStep::Close});
  const int boards = TimesPlayed(C::AudioIds::Sound::MiniGames::ShowGameOver);
  Tap(*screen().WatchAdsOMCBt);
  EXPECT_TRUE(FramesUntil([] { return bird().IsShowDeathUI; }, 10));
  EXPECT_EQ(state(), State::Dead);
  // The stopped ring never skips a second time.
  Frames(600);
  // 600 frames are 12 s, longer than the ring's 10 s. A ring still running would skip again at its
  // end and bring a second board sound and a second count.
  EXPECT_EQ(TimesPlayed(C::AudioIds::Sound::MiniGames::ShowGameOver), boards + 1);
  EXPECT_EQ(PlayCounter(), 1);
  EXPECT_FALSE(AdvertUp());
}

TEST_F(TwoLives, TheRingGoesOnFromWhereTheFirstPanelLeftIt) {
  NoVideos();
  NoInterstitials();
  Open();
  StartRun();
  ASSERT_EQ(Name(Lose()), Name(After::LifeOffer));
  Frames(150);  // three seconds
  Tap(*screen().UseExtraLifeOMCBt);
  BackInPlay();
  // Life used and lives left: the panel opens without its life offer, though no video is loaded.
  EXPECT_EQ(Name(Lose()), Name(After::VideoOffer));
  // 10 s less the 3 s spent on the first panel; the countdown and the play in between cost
  // nothing.
  EXPECT_NEAR(bird().ProgressBar->TimeLeft(), 7, 0.1);
  // The watch-video control only asks for a video; the continue control spends the second life.
  const int loads = AdScript::CountCalls(AdFormat::Rewarded, AdCall::Kind::Load);
  Tap(*screen().WatchAdsOMCBt);
  EXPECT_GT(AdScript::CountCalls(AdFormat::Rewarded, AdCall::Kind::Load), loads);
  EXPECT_TRUE(panel().IsOpen());
  EXPECT_TRUE(bird().ProgressBar->IsRunning());
  Tap(*screen().ContinueBt);
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  EXPECT_EQ(state(), State::Continue);
}

TEST_F(TwoLives, TheRingRunningOutEndsTheRunWithoutAnInterstitial) {
  NoVideos();
  Open();
  StartRun();
  ASSERT_EQ(Name(Lose()), Name(After::LifeOffer));
  // 520 frames are 10.4 s, enough for the 10 s ring to run out with no control pressed.
  EXPECT_TRUE(FramesUntil([] { return bird().IsShowDeathUI; }, 520));
  EXPECT_EQ(state(), State::Dead);
  // The counter stood at 0, where a loss without offers does bring an interstitial; a ring that
  // runs out goes past it.
  EXPECT_FALSE(AdvertUp());
  EXPECT_EQ(PlayCounter(), 1);
  EXPECT_EQ(services.profile.ExtraLife(), 2);
}

TEST_F(FirstGameOfTheTutorial, TheLossGoesStraightToTheBoard) {
  Open();
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  StartRun();
  const int loads = AdScript::CountCalls(AdFormat::Interstitial, AdCall::Kind::Load);
  EXPECT_EQ(Name(Lose()), Name(After::Board));
  EXPECT_FALSE(panel().IsOpen());
  // The loss asks for another interstitial load but shows none, though adverts were loaded
  // beforehand.
  EXPECT_GT(AdScript::CountCalls(AdFormat::Interstitial, AdCall::Kind::Load), loads);
  EXPECT_EQ(services.profile.ExtraLife(), 1);
}

}  // namespace
}  // namespace MiniGames::FlappyBird
