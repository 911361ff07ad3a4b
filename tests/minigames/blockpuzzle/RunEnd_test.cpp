#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <vector>

#include "framework/utils/XRandom.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/frame/MiniGameInfo.h"
#include "platform/sdk/ads/AdScript.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/BlockPuzzleScene.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Shot.h"

namespace MiniGame::BlockPuzzle {
namespace {

using namespace engine;
using Data = UserDataBlockPuzzleControler;

// The end of a run: the second-chance panel, the continue and the result board's count.
struct RunEnd : test_support::BlockPuzzleScene {
  RunEnd() = default;
  explicit RunEnd(const Visit& visit) : BlockPuzzleScene(visit) {}
  GamePlayController& Game() const { return Root(); }
  bool AdvertUp() const { return ads::AdLayer::Get().fullScreen() != nullptr; }

  // A run with `score` whose next drop leaves nothing that fits; the decision comes 1.5 s later.
  void LoseWith(int score) {
    GamePlayController& game = Game();
    game.LoadBoard(NearlyLost(), Colours());
    for (int k = 0; k < 3; ++k) game.miniBlock[k]->LoadBlock(k == 1 ? 0 : 22);
    Utils::XRandom::Seed(3);  // draws a piece that cannot fit
    game.Score = score;
    const auto hole = FirstFit(1);
    DropAt(1, hole[0], hole[1]);
    ASSERT_TRUE(game.isGameOver);
    host.Advance(1.5);
  }
  // What the run's silver label shows, frame by frame, until the count has stood still for a second.
  std::vector<std::string> Counted() {
    UI::XText& label = *Game().UIGameOver->SilverGameOver;
    std::vector<std::string> shown{label.Value()};
    for (int still = 0; still < 60; ++still) {
      host.Step();
      if (label.Value() != shown.back()) {
        shown.push_back(label.Value());
        still = 0;
      }
    }
    return shown;
  }
  static std::vector<std::string> Steps(int from, int step, int to) {
    std::vector<std::string> shown{"x" + std::to_string(from)};
    for (int value = from + step; value <= to; value += step) shown.push_back("x" + std::to_string(value));
    return shown;
  }
};

TEST_F(RunEnd, ThePanelRunsOutAfterSixSecondsAndPaysWithoutAnInterstitial) {
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  host.TapOn("PLAY");
  const int before = services.profile.Silver();
  LoseWith(40);
  ASSERT_TRUE(PanelOpen());
  host.Advance(5.8);
  EXPECT_TRUE(PanelOpen());
  host.Advance(0.3);
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(Shown("UIGameOver"));
  EXPECT_FALSE(AdvertUp());
  EXPECT_EQ(services.profile.Silver(), before + 41 / 2);
  EXPECT_EQ(services.profile.ExtraLife(), 1) << "the life was offered, not spent";
}

// A failed video stops the countdown, and no later panel of the visit counts down again.
TEST_F(RunEnd, AfterAFailedVideoThePanelsOfTheVisitWaitForTheirSkip) {
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  host.TapOn("PLAY");
  LoseWith(40);
  ASSERT_TRUE(Shown("ButtonVideoAdsOMC")) << "a loaded video is offered beside the life";
  test_support::Shot("blockpuzzle-panel");
  ads::AdScript::QueueShow(ads::AdFormat::Rewarded, {ads::ShowStep::Close});
  ASSERT_TRUE(host.TapOn("ButtonVideoAdsOMC"));
  host.Step();
  EXPECT_FALSE(AdvertUp());
  host.Advance(10);
  EXPECT_TRUE(PanelOpen());

  ASSERT_TRUE(host.TapOn("ButtonUseExtraLifeOMC"));
  host.Step();
  EXPECT_FALSE(PanelOpen());
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  EXPECT_FALSE(Game().isGameOver);

  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  LoseWith(60);
  ASSERT_TRUE(PanelOpen()) << "the video is still to be had";
  host.Advance(10);
  EXPECT_TRUE(PanelOpen());
  const int before = services.profile.Silver();
  ASSERT_TRUE(host.TapOn("SkipBtn"));
  host.Step();
  EXPECT_TRUE(Shown("UIGameOver"));
  EXPECT_FALSE(AdvertUp());
  EXPECT_EQ(services.profile.Silver(), before + Game().Score / 2);
}

// Each draw clears its half of a full board, occupied or not; the tray and the score stay.
TEST_F(RunEnd, AContinueClearsTheDrawnHalf) {
  GamePlayController& game = Game();
  host.TapOn("PLAY");
  struct Case {
    int half, x0, x1, y0, y1;  // the cleared squares: x0 <= x < x1, y0 <= y < y1
  };
  for (const Case& c : {Case{0, 0, 5, 0, 10}, Case{1, 5, 10, 0, 10}, Case{2, 0, 10, 5, 10}, Case{3, 0, 10, 0, 5}}) {
    Grid full{};
    for (auto& column : full) column.fill(1);
    game.LoadBoard(full, Colours());
    game.isGameOver = true;
    game.Score = 77;
    std::array<std::array<int, 2>, 3> offered{};
    for (int k = 0; k < 3; ++k) offered[k] = {game.miniBlock[k]->indexBlock, game.miniBlock[k]->colorBlock};

    game.OneMoreChance(false, true, c.half);
    EXPECT_FALSE(game.isGameOver);
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 10; ++y) {
        const bool cleared = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
        EXPECT_EQ(game.board.arrValueCell[x][y], cleared ? 0 : 1) << "draw " << c.half << " [" << x << ", " << y << "]";
      }
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(offered[k], (std::array<int, 2>{game.miniBlock[k]->indexBlock, game.miniBlock[k]->colorBlock}));
    EXPECT_EQ(game.Score, 77);
  }
}

// Given up through the end board with no interstitial: the paid silver counted in tenths, or in ones up to 10.
TEST_F(RunEnd, TheBoardCountsThePaidSilverAndTheDoubleCountsOn) {
  struct Case {
    int score;
    std::vector<std::string> counted;
  };
  const Case cases[] = {
      {2, {"x0"}},  // nothing paid: the label keeps what it showed
      {30, Steps(0, 1, 15)},
      {3000, Steps(0, 160, 1600)},
  };
  for (const Case& c : cases) {
    host.TapOn("PLAY");
    Game().Score = c.score;
    const int before = services.profile.Silver();
    SCOPED_TRACE(c.score);
    ASSERT_NO_FATAL_FAILURE(GiveUp());
    UI::XText& balance = *Game().UIGameOver->TotalSilversOnBoard;
    EXPECT_EQ(balance.Value(), std::to_string(before)) << "the balance before the run's silver";
    std::vector<std::string> counted = Counted();
    EXPECT_EQ(balance.Value(), std::to_string(services.profile.Silver()));
    if (counted.front() != "x0") counted.insert(counted.begin(), "x0");
    EXPECT_EQ(counted, c.counted) << c.score;
    EXPECT_EQ(services.profile.Silver(), before + MiniGames::Frame::Info(MiniGames::Frame::GameId::BlockPuzzle).Payout(c.score));
    if (c.score != 3000) {
      ASSERT_TRUE(host.TapOn("CloseBt"));
      test_support::SettleScreens(host);
    }
  }

  // The last board paid 1600: a doubler pays it again and the count goes on to 3200.
  services.profile.AddDoubleCoin(2);
  Game().UIGameOver->RefreshOffers();
  const int before = services.profile.Silver();
  ASSERT_TRUE(host.TapOn("DoubleCoinBt"));
  UI::XText& balance = *Game().UIGameOver->TotalSilversOnBoard;
  EXPECT_EQ(balance.Value(), std::to_string(before));
  EXPECT_EQ(Counted(), Steps(1600, 320, 3200));
  EXPECT_EQ(balance.Value(), std::to_string(before + 1600));
  EXPECT_EQ(services.profile.Silver(), before + 1600);
  EXPECT_EQ(Game().UIGameOver->TotalDoubleCoinGameOver->Value(), "1");
}

// Whatever the order of the double and the free fish, each balance shown ends at the profile's once its count ends:
// the board's, and the start board's after the board's way back.
TEST_F(RunEnd, TheBalancesEndAtTheProfilesAfterThePayTheDoubleAndTheFreeFish) {
  for (const bool freeFishFirst : {false, true}) {
    SCOPED_TRACE(freeFishFirst ? "free fish, then the double at once" : "double, then free fish");
    host.TapOn("PLAY");
    Game().Score = 100;
    ASSERT_NO_FATAL_FAILURE(GiveUp());
    UI::XText& balance = *Game().UIGameOver->TotalSilversOnBoard;
    host.Advance(3);
    EXPECT_EQ(balance.Value(), std::to_string(services.profile.Silver())) << "after the pay";

    services.profile.AddDoubleCoin(1);
    ASSERT_TRUE(AdsTestKit::PreLoad(host));
    Game().UIGameOver->RefreshOffers();
    const auto watchFreeFish = [&] {
      ASSERT_TRUE(host.TapOn("FreeCoinBt"));
      ASSERT_TRUE(AdsTestKit::WatchVideo(host));
      ASSERT_GT(Game().UIGameOver->FreeFishAmount(), 0);
    };
    if (freeFishFirst) {
      watchFreeFish();
      ASSERT_TRUE(host.TapOn("DoubleCoinBt"));
    } else {
      ASSERT_TRUE(host.TapOn("DoubleCoinBt"));
      host.Advance(3);
      EXPECT_EQ(balance.Value(), std::to_string(services.profile.Silver())) << "after the double";
      watchFreeFish();
    }
    host.Advance(3);
    EXPECT_EQ(services.profile.DoubleCoin(), 0);
    EXPECT_EQ(balance.Value(), std::to_string(services.profile.Silver())) << "after both";

    ASSERT_TRUE(host.TapOn("CloseBt"));
    test_support::SettleScreens(host);
    ASSERT_TRUE(Shown("UIMenu"));
    EXPECT_EQ(StartBoard().lbSliveFish->text, std::to_string(services.profile.Silver()));
  }
}

// No life, no video to be had and every interstitial filled: a lost run goes straight to the game-over advert.
struct StuckAdvert : RunEnd {
  StuckAdvert()
      : RunEnd(Visit{.profile = R"({"TutorialStep":3,"ExtraLife":0,"Silver":1000})",
                     .config = {{"ads.interstitial_fill_percent", "100"}, {"ads.rewarded_fill_percent", "0"}}}) {}

  // A run of 66 points, which owes 33 silver, lost under the interstitial.
  void LoseUnderTheAdvert() {
    host.TapOn("PLAY");
    ASSERT_TRUE(host.StepUntil([this] { return services.ads.IsInterstitialLoaded(); }));
    LoseWith(65);
    ASSERT_EQ(Game().Score, 66);
    ASSERT_TRUE(AdvertUp());
    ASSERT_FALSE(PanelOpen());
  }
  static int Events(const std::string& name) {
    int count = 0;
    for (const auto& event : test_support::AnalyticsEvents("event_logging")) count += event.starts_with(name + "(");
    return count;
  }
  static int SavedSilver() { return nlohmann::json::parse(test_support::ReadProfile()).at("Silver"); }
};

// The advert covers the game, which stands still under it; the run is paid and reported before it comes up.
TEST_F(StuckAdvert, QuittingWhileTheAdvertIsUpKeepsTheRunsSilver) {
  LoseUnderTheAdvert();
  host.Advance(130);
  EXPECT_TRUE(AdvertUp());
  EXPECT_EQ(services.profile.Silver(), 1033);
  EXPECT_EQ(SavedSilver(), 1033) << "written as the advert covered the game";
  host.engine().Quit();
  EXPECT_EQ(SavedSilver(), 1033);
  EXPECT_EQ(Events("RESOURCE_EARN"), 1);
  EXPECT_EQ(Events("GAMEOVER_MINI_GAME"), 1);
  const auto challenge = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(5);
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->CompleteValue, 66);
}

TEST_F(StuckAdvert, ALateCloseOpensTheBoardWithoutPayingAgain) {
  LoseUnderTheAdvert();
  host.Advance(80);
  ASSERT_TRUE(AdsTestKit::CloseAdvert(host));
  host.Step();
  ASSERT_TRUE(Shown("UIGameOver"));
  UI::XText& balance = *Game().UIGameOver->TotalSilversOnBoard;
  EXPECT_EQ(balance.Value(), "1000") << "the balance before the run's silver until the count shows it arrive";
  EXPECT_EQ(Counted(), Steps(0, 3, 33));
  EXPECT_EQ(balance.Value(), "1033");
  EXPECT_EQ(services.profile.Silver(), 1033);
  host.engine().Quit();
  EXPECT_EQ(SavedSilver(), 1033);
  EXPECT_EQ(Events("RESOURCE_EARN"), 1);
  EXPECT_EQ(Events("GAMEOVER_MINI_GAME"), 1);
}

}  // namespace
}  // namespace MiniGame::BlockPuzzle
