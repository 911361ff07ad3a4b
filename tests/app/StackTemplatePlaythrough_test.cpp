#include <gmock/gmock.h>

#include <cmath>

#include "app/Game.h"
#include "minigames/stackjump/BoxMovement.h"
#include "minigames/stackjump/GameState.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/template/TemplateScenes.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "profile/ProfileService.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"

// The stack jump's own front end in the real game, opened by name as only its scenes and tests do: the start
// screen, the hat shop, a run that ends at the first box, the result screen and back.
namespace {

using namespace engine;
using namespace MiniGames::StackJump;
namespace T = MiniGames::StackJump::Template;

TEST(StackTemplatePlaythrough, FromTheStartScreenIntoARunItsResultAndBack) {
  HeadlessHost host;
  test_support::WriteProfile(R"({"TutorialStep":3,"Silver":100,"ExtraLife":1})");
  Settings().SetInt(T::Keys::TotalCoins, 12);
  Settings().Save();
  Game::Launch();
  ASSERT_TRUE(host.StepUntil([] { return Qx::SceneManager::CurrentSceneName() == C::Scenes::Home; }, 600));
  test_support::SettleScreens(host);
  ASSERT_TRUE(SceneLoader::IsRegistered(T::SceneNames::GameScene));

  SceneLoader::Load(T::SceneNames::MainMenuScene, LoadMode::Single);
  ASSERT_TRUE(host.WaitFor("TAP TO PLAY"));
  host.Advance(3);
  test_support::Shot("stacktpl-menu");
  ASSERT_TRUE(host.TapOn("ShopButton"));
  ASSERT_TRUE(host.WaitFor("Item1"));
  host.Advance(0.4);
  test_support::Shot("stacktpl-shop");
  ASSERT_TRUE(host.TapOn("CloseShop"));
  host.Advance(0.5);
  EXPECT_EQ(SceneLoader::Active(), T::SceneNames::MainMenuScene);

  ASSERT_TRUE(host.TapOn("TAP TO PLAY"));
  ASSERT_TRUE(host.StepUntil([] { return SceneLoader::Active() == T::SceneNames::GameScene; }, 60));
  ASSERT_TRUE(host.StepUntil([] { return GameStateManager::GameState() == State::Playing; }, 400));

  // Jump over each box as it nears, until the coin above the stack is taken.
  GameObject& boxes = *GameObject::FindInWorld("AllBoxes");
  Spawner& spawner = *GameObject::FindInWorld("Ground")->GetComponent<Spawner>();
  for (int level = 1; spawner.collected == 0; ++level) {
    ASSERT_LE(level, 4) << "the coin was not reached";
    ASSERT_TRUE(host.StepUntil([&] { return boxes.childCount() == level; }, 300)) << level;
    const BoxMovement& box = *boxes.GetChild(level - 1).GetComponent<BoxMovement>();
    ASSERT_TRUE(host.StepUntil(
        [&] { return std::abs(box.transform().position().x) <= 1.4f + 0.25f * box.boxSpeed; }, 300));
    host.Tap({270, 600});
    ASSERT_TRUE(host.StepUntil([&] { return spawner.currentLevel == level || spawner.collected > 0; }, 300)) << level;
  }
  host.Advance(0.2);
  test_support::Shot("stacktpl-game");
  // Then the player stops: the next box ends the run, with no second chance in this front end.
  ASSERT_TRUE(host.WaitFor("Play again", 600));
  host.Advance(0.5);
  test_support::Shot("stacktpl-result");
  EXPECT_GE(spawner.currentScore, 3);
  EXPECT_EQ(G::ProfileService()->ExtraLife(), 1);
  EXPECT_EQ(Settings().GetInt(T::Keys::TotalCoins), 13);

  ASSERT_TRUE(host.TapOn("Home"));
  ASSERT_TRUE(host.StepUntil([] { return SceneLoader::Active() == T::SceneNames::MainMenuScene; }, 60));
  ASSERT_TRUE(host.WaitFor("TAP TO PLAY"));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

}  // namespace
