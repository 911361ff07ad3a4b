/*
 * Plays the real flying-bird scene through to its result board and checks the money side: the
 * payout, its count-up, the doubler, the free-fish video and the interstitial between games. The
 * fixture seeds a profile with 100 silver; its helpers take a run through a chosen score, a loss
 * and the board's pop-in, and then back through the replay button. Advert failures are queued
 * before the scene opens, so that a loss leads to the branch under test. Balances are read from
 * the profile and compared with the labels and the analytics lines.
 */
#include <regex>
#include <vector>

#include "framework/userdata/StoredCount.h"
#include "hub/effects/EffectAddCoinFreeFish.h"
#include "minigames/frame/FreeFish.h"
#include "tests/minigames/flappybird/FlappySceneTest.h"

namespace MiniGames::FlappyBird {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct FlappyBoard : FlappySceneTest {
  explicit FlappyBoard(int doublers = 0)
      : FlappySceneTest(R"({"TutorialStep":3,"ExtraLife":0,"Silver":100,"DoubleCoin":)" + std::to_string(doublers) +
                        "}") {}

  // A run that scores `score` and ends on the board.
  void RunTo(int score) {
    // The score is set outright once play has begun, so no pipe has to be passed. Callers rule out
    // both kinds of advert first, since Lose() could otherwise stop at an offer or an
    // interstitial.
    StartRun();
    bird().SetScore(score);
    ASSERT_EQ(Name(Lose()), Name(After::Board));
    PopIn();
  }
  // The board takes half a second to come up to its size and take taps.
  void PopIn() { Frames(30); }
  void Replay() {
    PopIn();
    Tap(*screen().ReplayBt);
    test_support::SettleScreens(host);
  }
  // The figure a field of the analytics events carries, event by event.
  static std::vector<int> Figures(const std::string& event, const std::string& field) {
    // A matching line starts with the event's name and an opening bracket; a field then reads like
    // SCORE:int=29, which gives 29. Lines of the event without the field add nothing, so the list
    // can be shorter than the number of events.
    std::vector<int> figures;
    const std::regex pattern(field + ":[a-z0-9]+=(-?[0-9]+)");
    for (const auto& line : test_support::AnalyticsEvents()) {
      std::smatch match;
      if (line.rfind(event + "(", 0) == 0 && std::regex_search(line, match, pattern)) {
        figures.push_back(std::stoi(match[1]));
      }
    }
    return figures;
  }
  void CountFinished() {
    ASSERT_TRUE(host.StepUntil([] { return !board().SilverCount->IsRunning(); }, 400));
  }
};
struct Doublers : FlappyBoard {
  Doublers() : FlappyBoard(2) {}
};

TEST_F(FlappyBoard, EachScorePaysByItsBandAndTheGameOverCarriesThePayout) {
  NoVideos();
  NoInterstitials();
  Open();
  const std::vector<int> scores{0, 1, 29, 30, 100};
  std::vector<int> paid;
  for (const int score : scores) {
    const int before = services.profile.Silver();
    RunTo(score);
    // The profile already holds the payout while the board is still counting, so the difference is
    // taken before the count ends.
    paid.push_back(services.profile.Silver() - before);
    CountFinished();
    EXPECT_EQ(board().SilverGameOver->Value(), "x" + std::to_string(paid.back())) << score;
    EXPECT_EQ(board().ScoreTextGameOver->Value(), "SCORE " + std::to_string(score));
    Replay();
  }
  // These scores pay three silver a point up to 29 and four from 30: 29 x 3 = 87, 30 x 4 = 120,
  // 100 x 4 = 400.
  EXPECT_THAT(paid, ElementsAre(0, 3, 87, 120, 400));
  // The game that pays nothing still logs its event, with 0 as the amount.
  EXPECT_THAT(Figures("RESOURCE_EARN", "AMOUNT_SILVER"), ElementsAreArray(paid));
  EXPECT_THAT(Figures("GAMEOVER_MINI_GAME", "FISHES"), ElementsAreArray(paid));
  EXPECT_THAT(Figures("GAMEOVER_MINI_GAME", "SCORE"), ElementsAreArray(scores));
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::BestScoreKey), 100);
}

TEST_F(FlappyBoard, AnInterstitialComesAtTheFirstGameOverAndThenEveryFourth) {
  NoVideos();
  Open();
  std::vector<bool> shown;
  for (int counter = 0; counter <= 5; ++counter) {
    EXPECT_EQ(PlayCounter(), counter);
    StartRun();
    const After after = Lose();
    shown.push_back(after == After::Interstitial);
    if (after == After::Interstitial) {
      ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
      Frames();
    }
    ASSERT_TRUE(bird().IsShowDeathUI);
    // Waiting for a loaded interstitial rules out a missing advert as the reason for a game over
    // without one.
    ASSERT_TRUE(host.StepUntil([this] { return services.ads.IsInterstitialLoaded(); }));
    Replay();
  }
  // Counters 0 and 4 bring the advert; 1, 2, 3 and 5 do not.
  EXPECT_THAT(shown, ElementsAre(true, false, false, false, true, false));
  EXPECT_EQ(PlayCounter(), 6);
}

TEST_F(FlappyBoard, AGameOverAtTheTopOfTheCounterKeepsItThere) {
  NoVideos();
  NoInterstitials();
  engine::Settings().SetInt(C::PlayerPrefKeys::FlappyGamePlayedInSession, QUserData::MaxStoredCount);
  Open();
  RunTo(3);
  EXPECT_EQ(PlayCounter(), QUserData::MaxStoredCount);
}

TEST_F(Doublers, ADoubleTakenDuringTheFirstCountEndsAtTwiceThePayout) {
  NoVideos();
  NoInterstitials();
  Open();
  RunTo(10);
  EXPECT_EQ(services.profile.Silver(), 130);
  // Still in the first count's pause.
  Tap(*screen().DoubleBt);
  EXPECT_FALSE(screen().DoubleBt->Enable());
  CountFinished();
  // The extra frames would show an x30 written late by the count that the double replaced.
  Frames(60);
  EXPECT_EQ(board().SilverGameOver->Value(), "x60");
  EXPECT_EQ(services.profile.Silver(), 160);
  EXPECT_EQ(services.profile.DoubleCoin(), 1);
  EXPECT_EQ(board().TotalDoubleCoinGameOver->Value(), "x1");

  Replay();
  RunTo(10);
  CountFinished();
  EXPECT_EQ(board().SilverGameOver->Value(), "x30");
  Tap(*screen().DoubleBt);
  CountFinished();
  EXPECT_EQ(board().SilverGameOver->Value(), "x60");
  EXPECT_EQ(services.profile.DoubleCoin(), 0);
  // With no doubler left, a further press pays nothing.
  screen().DoubleCoin();
  // 100 at the start, 2 x 30 for the runs and 2 x 30 for the doubles.
  EXPECT_EQ(services.profile.Silver(), 220);
}

// A double taken while the free fish are counting: every balance on the screen ends at the profile's.
TEST_F(Doublers, ADoubleDuringTheFreeFishCountLeavesEveryBalanceAtTheProfiles) {
  NoInterstitials();
  Open();
  StartRun();
  ASSERT_TRUE(LoadVideo());
  bird().SetScore(10);
  ASSERT_EQ(Name(Lose()), Name(After::VideoOffer));
  Tap(*screen().SkipBt);
  PopIn();
  ASSERT_TRUE(LoadVideo());
  ASSERT_TRUE(DoubleDuringTheFreeFish(board(), *screen().FreeFishBt, *screen().DoubleBt));
  // One of the two doublers is gone, so the double did take place and is part of the balance
  // compared below.
  ASSERT_EQ(services.profile.DoubleCoin(), 1);
  const std::string silver = std::to_string(services.profile.Silver());
  for (const auto& label : bird().TotalSilversOnBoard) EXPECT_EQ(label->Value(), silver);
  for (const auto& label : bird().TotalSilvers) EXPECT_EQ(label->Value(), "x" + silver);
}

TEST_F(FlappyBoard, FreeFishPaysOnceByItsRollAndFloatsUpUnderTheBalance) {
  // Checks the edges of the bands: a roll of 5 pays from 400, 15 pays from 200, and 16 falls in a
  // band that tops out at 200.
  EXPECT_EQ(Frame::FreeFish::BandFor(5).Min, 400);
  EXPECT_EQ(Frame::FreeFish::BandFor(15).Min, 200);
  EXPECT_EQ(Frame::FreeFish::BandFor(16).Max, 200);
  NoInterstitials();
  Open();
  StartRun();
  ASSERT_TRUE(LoadVideo());
  ASSERT_EQ(Name(Lose()), Name(After::VideoOffer));
  Tap(*screen().SkipBt);
  ASSERT_TRUE(bird().IsShowDeathUI);
  PopIn();
  EXPECT_EQ(PlayCounter(), 1);
  ASSERT_TRUE(LoadVideo());
  board().RefreshOffers();
  const int before = services.profile.Silver();
  Tap(*screen().FreeFishBt);
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  Frames(2);
  const int amount = services.profile.Silver() - before;
  EXPECT_GE(amount, 100);
  EXPECT_LT(amount, 500);
  EXPECT_FALSE(board().FreeCoinBt->interactable);
  ASSERT_TRUE(host.StepUntil([] { return !board().BalanceCount->IsRunning(); }, 600));
  EXPECT_EQ(board().TotalSilversOnBoard->Value(), std::to_string(services.profile.Silver()));
  EXPECT_NE(board().boardFish->GetComponentInChildren<EffectAddCoinFreeFish>(), nullptr);
  // Paid once: the control is off.
  ASSERT_TRUE(LoadVideo());
  Tap(*screen().FreeFishBt);
  // A video is loaded here, so the lack of one can't explain why no advert opens.
  EXPECT_FALSE(AdvertUp());
  EXPECT_EQ(services.profile.Silver(), before + amount);
}

}  // namespace
}  // namespace MiniGames::FlappyBird
