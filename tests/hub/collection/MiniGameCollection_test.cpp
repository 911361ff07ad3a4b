#include "hub/collection/MiniGameCollection.h"

#include <gmock/gmock.h>

#include "hub/scenes/PlaygroundData.h"
#include "platform/sdk/ads/view/AdLayer.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/HubScreens.h"

namespace Scenes {
namespace {

using namespace engine;
using namespace test_support;
using testing::Contains;
using testing::HasSubstr;

struct Collection : testing::Test {
  void Start(const std::string& profile = R"({"TutorialStep":3})") {
    StartHub(host, profile);
    SceneLoader::Register(C::Scenes::MiniGameCollection, MiniGameCollection::Build);
    // StackJump is left out on purpose of this list: the missing-scene test relies on its not
    // being registered.
    RegisterStandIns({C::Scenes::Home, C::Scenes::Playground, C::Scenes::Shop, C::Scenes::MiniGames::Sudoku});
  }
  // Looks the screen up on each call, because opening the scene again may build a new one. It must
  // be open, as the result is dereferenced unchecked.
  MiniGameCollection& Screen() {
    return *GameObject::FindInWorld(C::Scenes::MiniGameCollection)->GetComponent<MiniGameCollection>();
  }

  HeadlessHost host;
};

TEST_F(Collection, BackLeadsWhereThePlayerCameFromAndHomeAfterAGame) {
  Start();
  // Each row holds the data given to the collection, the scene Back should open and the playground
  // id it should pass on. Null data is the return from a game and leads Home.
  for (const auto& [data, expected, playground] :
       {std::tuple{std::make_shared<GameCollectionData>("Playground", 2), C::Scenes::Playground, 2},
        {std::make_shared<GameCollectionData>("Home", 0), C::Scenes::Home, -1},
        {std::shared_ptr<GameCollectionData>(), C::Scenes::Home, -1}}) {
    OpenScene(host, C::Scenes::MiniGameCollection, data);
    TapOn(host, "GameplayBt");
    SettleScreens(host);
    EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), expected);
    // The cast gives null when the scene received no playground record, which the next line turns
    // into -1, the value expected for Home.
    const auto record = std::dynamic_pointer_cast<PlaygroundData>(StandIn(expected)->received);
    EXPECT_EQ(record ? record->PlaygroundId : -1, playground);
  }

  // Any other origin: Back stays.
  OpenScene(host, C::Scenes::MiniGameCollection, std::make_shared<GameCollectionData>("Gacha", 0));
  TapOn(host, "GameplayBt");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
}

TEST_F(Collection, EveryShowingZeroesThePlayCountersAndTheShopRefreshesTheLabels) {
  Start(R"({"TutorialStep":3,"DoubleCoin":3,"ExtraLife":0})");
  // Nonzero beforehand, so that a zero afterwards can only come from the showing.
  for (const char* key : {"flappy_game_play", "pillow_game_play", "pong_game_play"}) Settings().SetInt(key, 5);
  OpenScene(host, C::Scenes::MiniGameCollection, std::make_shared<GameCollectionData>("Home", 0));
  EXPECT_EQ(Screen().ExtraLife->Value(), "x0");
  EXPECT_EQ(Screen().DoubleCoin->Value(), "x3");

  for (const char* key : {"flappy_game_play", "pillow_game_play", "pong_game_play"}) {
    // The fallback of -1 tells a counter stored as zero from one that is missing.
    EXPECT_EQ(Settings().GetInt(key, -1), 0) << key;
    // Raised again so that the return from the shop has something to reset; without this the
    // second check would pass on the old zeros.
    Settings().SetInt(key, 4);
  }
  TapOn(host, "BuyGoldFishBt");
  SettleScreens(host);
  ASSERT_EQ(Qx::SceneManager::Top()->SceneName(), C::Scenes::Shop);
  // Changed while the shop covers the collection. The label goes from x0 to x2 only if closing the
  // shop refreshes it.
  G::ProfileService()->AddExtraLife(2);
  Qx::SceneManager::Close(true);
  SettleScreens(host);
  EXPECT_EQ(Screen().ExtraLife->Value(), "x2");
  for (const char* key : {"flappy_game_play", "pillow_game_play", "pong_game_play"}) {
    EXPECT_EQ(Settings().GetInt(key, -1), 0) << key;
  }
  // Saved at once: a new engine on the same folder reads them back.
  host.Restart();
  EXPECT_EQ(Settings().GetInt("pong_game_play", -1), 0);
}

TEST_F(Collection, AGameButtonCountsThePlayReportsItAndSwitchesWithoutTheBanner) {
  Start(R"({"TutorialStep":3,"PlayTimes":5})");
  OpenScene(host, C::Scenes::MiniGameCollection, std::make_shared<GameCollectionData>("Home", 0));
  ASSERT_TRUE(G::ProfileService()->NeedShowAds());
  G::AdsService()->SetAutoLoadAndShowBanner(true);
  G::AdsService()->LoadBanner();
  host.Advance(3);
  // The banner has to be up first, or its absence at the end would prove nothing.
  ASSERT_TRUE(ads::AdLayer::Get().banner());
  // Opening and closing the shop makes the collection show a second time, so the banner check
  // below also covers a screen that was returned to.
  TapOn(host, "BuyGoldFishBt");
  SettleScreens(host);
  Qx::SceneManager::Close(true);
  SettleScreens(host);

  TapOn(host, "SudokuGameBt");
  // Read before the screens settle: the play is counted and reported with the tap, not when the
  // game's scene has opened.
  EXPECT_EQ(G::ProfileService()->MiniGamePlayCount(), 1);
  EXPECT_THAT(AnalyticsEvents(), Contains(HasSubstr("SESSION_START_MINI_GAME(GAME_NAME:text=sudoku")));
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGames::Sudoku);
  // As long as the wait that brought the banner up earlier, so one loading again would be seen.
  host.Advance(3);
  EXPECT_FALSE(ads::AdLayer::Get().banner()) << "the banner stays off in the game";
}

TEST_F(Collection, AGameWhoseSceneIsMissingIsALoggedErrorAndTheCollectionStays) {
  Start();
  OpenScene(host, C::Scenes::MiniGameCollection, std::make_shared<GameCollectionData>("Home", 0));
  // The failed switch must leave the collection usable, which the tap on Back further down
  // confirms.
  TapOn(host, "StackJumpGameBt");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
  EXPECT_THAT(host.log().Errors(), Contains(HasSubstr("StackJump")));
  TapOn(host, "GameplayBt");
  SettleScreens(host);
  EXPECT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::Home) << "its buttons still work";
}

TEST_F(Collection, TheTutorialsFlyingGameButtonIsHiddenUntilAsked) {
  Start();
  OpenScene(host, C::Scenes::MiniGameCollection, std::make_shared<GameCollectionData>("Home", 0));
  EXPECT_FALSE(Screen().FlappyBtUI->gameObject().activeSelf());
  // Compares addresses: the call returns the very button it reveals, not another object.
  EXPECT_EQ(&Screen().ShowPlayButton(), Screen().FlappyBtUI.get());
  // Stricter than activeSelf, since the button's parents must be active too.
  EXPECT_TRUE(Screen().FlappyBtUI->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace Scenes
