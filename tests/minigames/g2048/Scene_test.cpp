#include <gmock/gmock.h>

#include <array>
#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/g2048/G2048.h"
#include "minigames/g2048/GameController.h"
#include "minigames/g2048/GameManager.h"
#include "minigames/g2048/ScoreTracker.h"
#include "platform/core/GameObject.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/DailyChallenges.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"
#include "tests/support/Shot.h"

namespace MiniGames::G2048 {
namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

using Grid = std::array<std::array<int, 4>, 4>;

struct Collection : Qx::Controller {
  std::string SceneName() const override { return C::Scenes::MiniGameCollection; }
};

// The 2048 as the hub opens it, on its own: the collection is a stand-in.
struct Scene : testing::Test {
  explicit Scene(const std::string& profile = R"({"TutorialStep":3,"Silver":500,"ExtraLife":1})",
                 bool firstVisit = false)
      : services(StartServices(host, profile)) {
    if (!firstVisit) Settings().SetInt(G2048::FirstTimeKey, 1);
    SceneLoader::Register(C::Scenes::MiniGames::G2048, GameController::Build);
    SceneLoader::Register(C::Scenes::MiniGameCollection, [] { Qx::BuildScreen<Collection>(); });
    Qx::SceneManager::Scene(C::Scenes::MiniGames::G2048, true);
    test_support::SettleScreens(host);
  }

  static test_support::MiniGameServices StartServices(HeadlessHost& host, const std::string& profile) {
    test_support::UseFixedChallengeTable();
    return {host, profile};
  }

  GameManager& Board() const { return *GameObject::FindInWorld("Board")->GetComponent<GameManager>(); }
  bool Shown(const char* name) const {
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
    Set({{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 64}, {4, 4, 16, 32}}});
    host.Drag({400, 300}, {200, 300}, 4);
  }

  HeadlessHost host;
  test_support::MiniGameServices services;
};

TEST_F(Scene, ALostGameOffersTheLifeThenPaysTheRewardAfterTheInterstitial) {
  ASSERT_TRUE(AdsTestKit::PreLoad(host));
  test_support::Shot("g2048-menu");
  host.TapOn("PLAY");
  EXPECT_FALSE(Shown("MainMenuCanvas"));
  EXPECT_EQ(Board().state, GameState::Playing);

  LastMove();
  EXPECT_EQ(ScoreTracker::instance()->Score(), 1000);
  test_support::Shot("g2048-play");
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
  EXPECT_EQ(services.profile.Silver(), 500 + 60);
  EXPECT_EQ(services.profile.ExtraLife(), 1) << "skipped, so the life is kept";
  const auto challenge = Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(2);
  ASSERT_TRUE(challenge);
  EXPECT_EQ(challenge->CompleteValue, 1000);
  EXPECT_TRUE(challenge->IsCompleted);
  const auto events = test_support::AnalyticsEvents();
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("RESOURCE_EARN"), HasSubstr("g2048"), HasSubstr("60"))));
  EXPECT_THAT(events, Contains(AllOf(HasSubstr("GAMEOVER_MINI_GAME"), HasSubstr("g2048"))));

  host.TapOn("CloseBt");
  test_support::SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::Top()->SceneName(), C::Scenes::MiniGameCollection);
  EXPECT_EQ(services.profile.Silver(), 560) << "nothing more on leaving";
}

TEST_F(Scene, ALifeContinuesWithTheSmallTilesGoneAndNoInputUntilTheyAre) {
  host.TapOn("PLAY");
  LastMove();
  host.Advance(1.1);
  ASSERT_TRUE(Shown("ButtonUseExtraLifeOMC"));
  host.TapOn("ButtonUseExtraLifeOMC");
  EXPECT_EQ(services.profile.ExtraLife(), 0);
  EXPECT_FALSE(Shown("SecondChanceCanvas"));
  EXPECT_EQ(Board().state, GameState::WaitingForMoveToEnd) << "no move while tiles shrink away";
  host.Advance(1.8);
  EXPECT_EQ(Board().state, GameState::Playing);
  int left = 0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) left += Board().TileAt(r, c).Number() != 0;
  }
  EXPECT_EQ(left, 2) << "the 64 and the 32";
  EXPECT_THAT(test_support::AnalyticsEvents(), Contains(HasSubstr("OMC_MINI_GAME")));
}

TEST_F(Scene, TheEndConfirmPaysAtOnceAndTheTimerOfTheEndedGameDoesNotComeBack) {
  host.TapOn("PLAY");
  LastMove();
  host.TapOn("EndBt");
  EXPECT_TRUE(Shown("EndCanvas"));
  EXPECT_EQ(Board().state, GameState::Paused);
  host.TapOn("EndYes");
  host.Step();
  EXPECT_TRUE(Shown("GameOverCanvas")) << "no interstitial was loaded";
  EXPECT_EQ(services.profile.Silver(), 560);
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
  host.TapOn("BackBt");
  host.TapOn("BackHomeYes");
  EXPECT_TRUE(Shown("MainMenuCanvas"));
  host.TapOn("PLAY");
  host.Advance(1.5);
  EXPECT_EQ(Board().state, GameState::Playing);
  EXPECT_FALSE(Shown("SecondChanceCanvas"));
  EXPECT_EQ(services.profile.Silver(), 500);
}

struct FirstVisit : Scene {
  FirstVisit() : Scene(R"({"TutorialStep":3})", true) {}
};

TEST_F(FirstVisit, TheTutorialShowsOnceAndRefusesMovesUntilSkipped) {
  EXPECT_TRUE(Shown("TutorialCanvas"));
  EXPECT_EQ(Settings().GetInt(G2048::FirstTimeKey), 1);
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

}  // namespace
}  // namespace MiniGames::G2048
