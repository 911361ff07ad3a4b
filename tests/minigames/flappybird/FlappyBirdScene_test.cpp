/*
 * Checks the flappy bird scene piece by piece: menu, replay and close, layout on a tall screen,
 * free gift, tutorial registration and a short flight. Replay and scene changes take time, so
 * SettleScreens steps them to their end before the screen on top is looked at.
 */
#include <vector>

#include "hub/tutorial/TutorialController.h"
#include "platform/device/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/settings/SettingsStore.h"
#include "tests/minigames/flappybird/FlappySceneTest.h"

namespace MiniGames::FlappyBird {
namespace {

using testing::ElementsAreArray;

struct FlappyScene : FlappySceneTest {};

TEST_F(FlappyScene, TheMenuShowsTheBestAndPlayCountsAGameWithoutATap) {
  engine::Settings().SetInt(FlappyScript::BestScoreKey, 7);
  Open();
  EXPECT_EQ(state(), State::PreIntro);
  EXPECT_EQ(bird().BestScoreTextIntro->Value(), "BEST SCORE: 7");
  EXPECT_EQ(bird().TotalSilversOnBoard.front()->Value(), "100");
  test_support::Shot("flying-menu");

  Tap(*screen().PlayBt);
  EXPECT_EQ(state(), State::Intro);
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::GamesPlayedKey), 1);
  EXPECT_TRUE(bird().IntroGUI->activeSelf());
  EXPECT_FALSE(bird().PreIntroGUI->activeSelf());
  EXPECT_FALSE(bird().IsShowDeathUI);
  test_support::Shot("flying-tap");
}

TEST_F(FlappyScene, CloseLeavesForTheCollectionAndReplayReloadsAtTheMenu) {
  Open();
  StartRun();
  bird().Replay();
  EXPECT_EQ(state(), State::PreIntro);
  test_support::SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::MiniGames::FlappyBird);
  EXPECT_TRUE(bird().PreIntroGUI->activeSelf());
  // The 1 comes from the Play tapped in StartRun; a replay returns to the menu without counting a
  // game.
  EXPECT_EQ(engine::Settings().GetInt(FlappyScript::GamesPlayedKey), 1);

  Tap(*screen().CloseBt);
  test_support::SettleScreens(host);
  EXPECT_EQ(TopName(), C::Scenes::MiniGameCollection);
  EXPECT_EQ(services.profile.Silver(), 100);  // a run left pays nothing
}

TEST_F(FlappyScene, OnANotchedTallScreenTheSilverBoardStartsLower) {
  engine::Screen::SetMetrics(1080, 1920, 420);
  Open();
  // Measured from the top, which stands higher on the taller screen.
  const auto fromTop = [] { return screen().CoinPanel->GetComponent<engine::RectTransform>()->anchoredPosition.y; };
  const float usual = fromTop();
  engine::Screen::SetMetrics(1125, 2436, 460);
  // The reload builds the scene again, and the board is placed for the new metrics.
  bird().Replay();
  test_support::SettleScreens(host);
  // Up is positive, so 76 less means 76 lower.
  EXPECT_FLOAT_EQ(fromTop(), usual - 76);
}

TEST_F(FlappyScene, TheFreeGiftPaysAThousandEachTime) {
  Open();
  bird().AddFreeGift();
  bird().AddFreeGift();
  // The starting 100 and 1000 twice.
  EXPECT_EQ(services.profile.Silver(), 2100);
}

TEST_F(FlappyScene, TheScreenRegistersWithTheTutorialWhileItIsUp) {
  auto& tutorial = engine::GameObject::Create("Tutorial").AddComponent<Gameplay::Controllers::TutorialController>();
  // Kept across scene changes, so the controller is still there to show that leaving cleared its
  // pointer.
  engine::DontDestroyOnLoad(tutorial.gameObject());
  Open();
  EXPECT_EQ(tutorial.FlappyBirdController(), &screen());
  Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
  test_support::SettleScreens(host);
  EXPECT_EQ(tutorial.FlappyBirdController(), nullptr);
}

TEST_F(FlappyScene, PlayAmongThePipes) {
  Open();
  StartRun();
  FlyThroughPipes(400);
  EXPECT_EQ(state(), State::Playing);
  EXPECT_GE(bird().score(), 1);
  // Three silver a point is the rate below a score of 30; a flight long enough to pass that would
  // need another factor.
  EXPECT_EQ(bird().Silvers.front()->Value(), "x" + std::to_string(3 * bird().score()));
  EXPECT_EQ(bird().Golds.front()->Value(), "x0");
  EXPECT_GE(bird().PipeParent->childCount(), 1);
  test_support::Shot("flying-play");
}

}  // namespace
}  // namespace MiniGames::FlappyBird
