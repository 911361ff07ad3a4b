#include <gmock/gmock.h>

#include "app/Game.h"
#include "minigames/stackjump/GameState.h"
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
  host.Advance(0.3);
  test_support::Shot("stacktpl-game");
  // The player never jumps: the first box ends the run, with no second chance in this front end.
  ASSERT_TRUE(host.WaitFor("Play again", 400));
  host.Advance(0.5);
  test_support::Shot("stacktpl-result");
  EXPECT_EQ(G::ProfileService()->ExtraLife(), 1);
  EXPECT_EQ(Settings().GetInt(T::Keys::TotalCoins), 12);

  ASSERT_TRUE(host.TapOn("Home"));
  ASSERT_TRUE(host.StepUntil([] { return SceneLoader::Active() == T::SceneNames::MainMenuScene; }, 60));
  ASSERT_TRUE(host.WaitFor("TAP TO PLAY"));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

}  // namespace
