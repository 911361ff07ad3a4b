#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "framework/userdata/StoredCount.h"
#include "hub/effects/EffectAddCoinFreeFish.h"
#include "minigames/frame/FreeFish.h"
#include "profile/ProfileService.h"
#include "services/ads/IAdsService.h"
#include "tests/minigames/stackjump/StackSceneTest.h"

namespace MiniGames::StackJump {
namespace {

using engine::ads::AdCall;
using engine::ads::AdFormat;
using engine::ads::AdScript;
using testing::ElementsAre;

int InterstitialShows() { return AdScript::CountCalls(AdFormat::Interstitial, AdCall::Kind::Show); }

struct StackEnd : StackSceneTest {
  explicit StackEnd(const std::string& profile = R"({"TutorialStep":3,"ExtraLife":0,"Silver":100,"DoubleCoin":2})")
      : StackSceneTest(profile) {}

  bool InterstitialReady() {
    return host.StepUntil([] { return G::AdsService()->IsInterstitialLoaded(); });
  }
  // The payout count's texts, each once, until it stops; with the frame of the first change after the start.
  std::vector<std::string> Counted(int* firstChangeAt = nullptr) {
    std::vector<std::string> shown{board().SilverGameOver->Value()};
    for (int frame = 0; frame < 400; ++frame) {
      Frames();
      if (shown.back() != board().SilverGameOver->Value()) {
        if (shown.size() == 1 && firstChangeAt) *firstChangeAt = frame;
        shown.push_back(board().SilverGameOver->Value());
      }
      if (frame > 100 && !board().SilverCount->IsRunning()) break;
    }
    return shown;
  }
  // A run with no interstitial due, lost at `score` with a video loaded, its panel skipped, and on the board a
  // second video loaded for the free fish.
  void SkipToTheBoardWithAVideo(int score) {
    engine::Settings().SetInt(PlayerMovement::GamesPlayedKey, 1);
    Open();
    StartRun();
    ASSERT_TRUE(LoadVideo());
    HitWith(score);
    ASSERT_TRUE(FramesUntil([] { return panel().IsOpen(); }, 60));
    Tap(*screen().SkipBt);
    Frames(60);
    ASSERT_TRUE(LoadVideo());
  }
};

TEST_F(StackEnd, AnEndWithNoChanceShowsTheInterstitialAtTheGamesCountedZeroAndThree) {
  NoVideos();
  Open();
  std::vector<int> shownAt;
  for (int counter = 0; counter <= 4; ++counter) {
    ASSERT_EQ(PlayCounter(), counter);
    ASSERT_TRUE(InterstitialReady());
    if (counter == 0) {
      StartRun();
    } else {
      Replay();
    }
    AdScript::ClearCalls();
    HitWith(0);
    ASSERT_EQ(state(), State::GameOver);
    if (InterstitialShows() == 1) {
      shownAt.push_back(counter);
      Frames(80);
      EXPECT_FALSE(board().gameObject().activeSelf()) << "the board waits for the close";
      ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
    }
    ASSERT_TRUE(FramesUntil([] { return board().gameObject().activeSelf(); }, 80)) << counter;
  }
  EXPECT_THAT(shownAt, ElementsAre(0, 3));
  EXPECT_EQ(PlayCounter(), 5);
}

TEST_F(StackEnd, SkipAndTheRingRunningOutEndWithoutAnInterstitialButAreCounted) {
  Open();
  ASSERT_TRUE(InterstitialReady());
  ASSERT_TRUE(LoadVideo());
  StartRun();
  AdScript::ClearCalls();
  HitWith(2);
  ASSERT_EQ(state(), State::OMC);
  ASSERT_TRUE(FramesUntil([] { return panel().IsOpen(); }, 60));
  EXPECT_FALSE(panel().boardExtralife->activeSelf()) << "no life: the video form";
  Tap(*screen().SkipBt);
  EXPECT_EQ(state(), State::GameOver);
  EXPECT_EQ(PlayCounter(), 1);

  ASSERT_TRUE(LoadVideo());
  engine::Settings().SetInt(PlayerMovement::GamesPlayedKey, 0);  // the gate would pass
  Replay();
  HitWith(2);
  ASSERT_TRUE(FramesUntil([] { return panel().IsOpen(); }, 60));
  Frames(490);
  EXPECT_EQ(state(), State::OMC) << "the ring has 10 s";
  ASSERT_TRUE(FramesUntil([] { return state() == State::GameOver; }, 20));
  EXPECT_FALSE(panel().IsOpen());
  EXPECT_EQ(PlayCounter(), 1);
  EXPECT_EQ(InterstitialShows(), 0);
  EXPECT_EQ(services.profile.Silver(), 106);
}

TEST_F(StackEnd, TheBoardCountsFifteenByOnesFromTwoSecondsAndTheDoubleGoesOnToThirtyByThrees) {
  NoVideos();
  engine::Settings().SetInt(PlayerMovement::GamesPlayedKey, 1);  // no interstitial
  Open();
  StartRun();
  HitWith(10);
  ASSERT_EQ(state(), State::GameOver);
  EXPECT_EQ(services.profile.Silver(), 115) << "paid before the count";
  int firstChangeAt = -1;
  EXPECT_THAT(Counted(&firstChangeAt), ElementsAre("x0", "x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10",
                                                   "x11", "x12", "x13", "x14", "x15"));
  EXPECT_NEAR(firstChangeAt, 100, 2) << "two seconds after the game over";
  EXPECT_EQ(hero().Silvers.front()->Value(), "x15") << "the estimate in play";
  Tap(*screen().DoubleBt);
  EXPECT_FALSE(screen().DoubleBt->Enable());
  EXPECT_TRUE(screen().isDoubleCoin());
  EXPECT_THAT(Counted(), ElementsAre("x15", "x18", "x21", "x24", "x27", "x30"));
  EXPECT_EQ(services.profile.Silver(), 130);
  EXPECT_EQ(services.profile.DoubleCoin(), 1);
  EXPECT_EQ(board().TotalDoubleCoinGameOver->Value(), "x1");
  EXPECT_EQ(board().TotalSilversOnBoard->Value(), " 130");
}

// The double pressed once the board is up but before its first count begins: the count goes to twice the payout
// and the first count, due later, never pulls it back to the single payout.
TEST_F(StackEnd, AnEarlyDoubleIsNeverTakenBackByTheFirstCount) {
  NoVideos();
  engine::Settings().SetInt(PlayerMovement::GamesPlayedKey, 1);
  Open();
  StartRun();
  HitWith(10);
  Frames(80);  // 1.6 s: the board is up, its count due at 2 s
  ASSERT_EQ(board().SilverGameOver->Value(), "x0");
  Tap(*screen().DoubleBt);
  const std::vector<std::string> shown = Counted();
  EXPECT_EQ(shown.back(), "x30");
  std::vector<int> values;
  for (const std::string& text : shown) values.push_back(std::stoi(text.substr(1)));
  EXPECT_TRUE(std::ranges::is_sorted(values)) << testing::PrintToString(shown);
  Frames(100);
  EXPECT_EQ(board().SilverGameOver->Value(), "x30");
  EXPECT_EQ(services.profile.Silver(), 130);
}

TEST_F(StackEnd, AGameOverAtTheTopOfTheCounterKeepsItThere) {
  NoVideos();
  engine::Settings().SetInt(PlayerMovement::GamesPlayedKey, QUserData::MaxStoredCount);
  Open();
  StartRun();
  HitWith(0);
  EXPECT_EQ(state(), State::GameOver);
  EXPECT_EQ(PlayCounter(), QUserData::MaxStoredCount);
}

// A double taken while the free fish are counting: every balance on the screen ends at the profile's.
TEST_F(StackEnd, ADoubleDuringTheFreeFishCountLeavesEveryBalanceAtTheProfiles) {
  ASSERT_NO_FATAL_FAILURE(SkipToTheBoardWithAVideo(10));
  ASSERT_TRUE(DoubleDuringTheFreeFish(board(), *screen().FreeFishBt, *screen().DoubleBt));
  ASSERT_EQ(services.profile.DoubleCoin(), 1);
  const std::string silver = std::to_string(services.profile.Silver());
  EXPECT_EQ(board().TotalSilversOnBoard->Value(), " " + silver);
  for (const auto& label : hero().TotalSilvers) EXPECT_EQ(label->Value(), "x" + silver);
}

// The free-fish video on the board pays by its roll: under 6 from 400, under 16 from 200, else from 100.
struct StackFreeFish : StackEnd, testing::WithParamInterface<int> {
  // A seed whose roll is `roll`, and the amount that it then draws. The advert service draws once, for its next
  // load, as the video closes.
  static std::pair<std::uint32_t, int> SeedFor(int roll) {
    for (std::uint32_t seed = 1;; ++seed) {
      Utils::XRandom::Seed(seed);
      Utils::XRandom::NextInt();
      if (Utils::XRandom::Range(0, 100) != roll) continue;
      const auto band = Frame::FreeFish::BandFor(roll);
      return {seed, Utils::XRandom::Range(band.Min, band.Max)};
    }
  }
};

TEST_P(StackFreeFish, TheRollPicksTheBandAndThePaymentFloatsUpOnce) {
  const int roll = GetParam();
  ASSERT_NO_FATAL_FAILURE(SkipToTheBoardWithAVideo(4));
  board().RefreshOffers();
  const int before = services.profile.Silver();
  Tap(*screen().FreeFishBt);
  const auto [seed, amount] = SeedFor(roll);
  Utils::XRandom::Seed(seed);
  ASSERT_TRUE(AdsTestKit::WatchVideo(host));
  Frames(2);
  EXPECT_EQ(services.profile.Silver() - before, amount);
  EXPECT_GE(amount, Frame::FreeFish::BandFor(roll).Min);
  EXPECT_LT(amount, Frame::FreeFish::BandFor(roll).Max);
  EXPECT_FALSE(board().FreeCoinBt->interactable);
  ASSERT_TRUE(host.StepUntil([] { return !board().BalanceCount->IsRunning(); }, 600));
  EXPECT_EQ(board().TotalSilversOnBoard->Value(), " " + std::to_string(services.profile.Silver()));
  EXPECT_NE(board().boardFish->GetComponentInChildren<EffectAddCoinFreeFish>(), nullptr);
  // Once per board.
  Tap(*screen().FreeFishBt);
  EXPECT_EQ(services.profile.Silver() - before, amount);
}

INSTANTIATE_TEST_SUITE_P(Rolls, StackFreeFish, testing::Values(5, 15, 16));

}  // namespace
}  // namespace MiniGames::StackJump
