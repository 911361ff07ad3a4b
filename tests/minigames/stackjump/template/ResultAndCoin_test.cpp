#include <cmath>
#include <optional>

#include "minigames/stackjump/StackWorld.h"
#include "minigames/stackjump/template/CoinCollectable.h"
#include "minigames/stackjump/template/FPSDisplay.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/minigames/stackjump/template/TemplateTest.h"

namespace MiniGames::StackJump::Template {
namespace {

using engine::GameObject;

struct GameSceneTest : TemplateTest {
  void SetUp() override {
    TemplateTest::SetUp();
    Open(SceneNames::GameScene);
  }
  static PlayerMovement& Hero() { return *GameObject::FindInWorld("Player")->GetComponent<PlayerMovement>(); }
  static Spawner& TheSpawner() { return *GameObject::FindInWorld("Ground")->GetComponent<Spawner>(); }
  static GameObject& Boxes() { return *GameObject::FindInWorld("AllBoxes"); }
  static State state() { return GameStateManager::GameState(); }
  static GameObject* Coin() { return GameObject::FindInWorld("Coin"); }
  void TakeCoin() { Coin()->GetComponent<CoinCollectable>()->OnTriggerEnter2D(*Hero().GetComponent<engine::Collider2D>()); }
};

TEST_F(GameSceneTest, ARunWithoutJumpsEndsAtTheFirstBoxAndTheResultScreenAddsTheCoins) {
  Store(Keys::TotalCoins, 5);
  // Straight into the countdown, then play; the hero has no second chance here.
  ASSERT_TRUE(host.StepUntil([] { return state() == State::Playing; }, 300));
  TheSpawner().collected = 3;
  ASSERT_TRUE(host.StepUntil([] { return state() == State::GameOver; }, 300));
  EXPECT_EQ(services->profile.ExtraLife(), 2);
  ASSERT_TRUE(host.WaitFor("Play again", 120));
  EXPECT_EQ(Find("ResultCanvas/GameOverScreen").Find("Panel/Coins")->GetComponent<engine::Text>()->text, "3");
  EXPECT_EQ(Find("ResultCanvas/GameOverScreen").Find("Panel/Score")->GetComponent<engine::Text>()->text, "0");
  EXPECT_EQ(Stored(Keys::TotalCoins), 8);

  ASSERT_TRUE(host.TapOn("Leaderboard"));
  host.Step();
  EXPECT_TRUE(host.log().Contains(engine::LogLevel::Info, "Leaderboard: shown"));

  ASSERT_TRUE(host.TapOn("Shop"));
  ASSERT_TRUE(Reaches(SceneNames::MainMenuScene));
  host.Step(2);
  EXPECT_TRUE(Find("ShopCanvas/Shop").activeSelf());
  EXPECT_EQ(Stored(Keys::OpenShopOnLoad), 0);
  EXPECT_EQ(Stored(Keys::TotalCoins), 8);
}

TEST_F(GameSceneTest, TheCoinHoldsTheStackLinesUpTheSlidingBoxAndPutsTheHeroOnIt) {
  ASSERT_TRUE(host.StepUntil([] { return state() == State::Playing && Boxes().childCount() == 1; }, 300));
  host.Step(5);
  GameObject& box = Boxes().GetChild(0);
  ASSERT_LT(box.transform().localPosition().x, -2);
  GameObject& rig = *GameObject::FindInWorld("CameraRig");

  // As the hero does in a jump.
  Hero().canJump = false;
  TakeCoin();
  EXPECT_EQ(TheSpawner().collected, 1);
  EXPECT_EQ(TheSpawner().difficulty, 1);
  EXPECT_TRUE(TheSpawner().stopSpawner);
  EXPECT_EQ(Hero().transform().position().x, 0);
  EXPECT_EQ(Hero().body().gravityScale, 0);
  EXPECT_FALSE(Coin()->GetComponent<engine::SpriteRenderer>()->enabled());
  EXPECT_TRUE(Coin()->Find("HollowSquare")->activeSelf());
  // Taken once only.
  TakeCoin();
  EXPECT_EQ(TheSpawner().collected, 1);

  // The shake turns the rig by the z angle of its jittered quaternion, a degree or two, then sets it back.
  auto& movement = *box.GetComponent<BoxMovement>();
  float turned = 0;
  std::optional<float> heroWhenLinedUp;
  for (int frame = 0; frame < 45; ++frame) {
    host.Step();
    if (movement.hasCollided && !heroWhenLinedUp) heroWhenLinedUp = Hero().transform().position().y;
    turned = std::max(turned, std::abs(rig.transform().rotation()));
    EXPECT_LT(std::abs(rig.transform().rotation()), 2.0f);
  }
  EXPECT_GT(turned, 0.05f);
  EXPECT_EQ(rig.transform().rotation(), 0);
  EXPECT_EQ(rig.transform().position().x, 0);

  // Once lined up, the box that was sliding lies on the stack as if landed, and the hero above it.
  ASSERT_TRUE(heroWhenLinedUp);
  EXPECT_EQ(box.transform().localPosition().x, 0);
  EXPECT_EQ(TheSpawner().currentScore, 1);
  EXPECT_EQ(TheSpawner().currentLevel, 1);
  EXPECT_NEAR(*heroWhenLinedUp, box.transform().position().y + 1.5f, 0.05f);
  EXPECT_FALSE(TheSpawner().stopSpawner);
  EXPECT_EQ(Hero().body().gravityScale, CoinCollectable::HeroGravityAfter);
  EXPECT_TRUE(box.GetComponent<engine::Rigidbody2D>()->constraints.freezeX);

  // Then the coin goes and the next box comes once the hero stands on this one.
  ASSERT_TRUE(host.StepUntil([] { return Coin() == nullptr; }, 30));
  ASSERT_TRUE(host.StepUntil([] { return Boxes().childCount() == 2; }, 120));
  EXPECT_EQ(TheSpawner().currentScore, 1);
  EXPECT_TRUE(Hero().canJump);
  EXPECT_NEAR(Hero().transform().position().y, box.transform().position().y + PlayerMovement::DeltaMoveY(), 0.01f);
}

TEST_F(GameSceneTest, ACoinTakenWithNoBoxToLineUpGoesWithoutAskingForOne) {
  ASSERT_EQ(Boxes().childCount(), 0);
  TakeCoin();
  ASSERT_TRUE(host.StepUntil([] { return Coin() == nullptr; }, 90));
  EXPECT_FALSE(TheSpawner().stopSpawner);
  EXPECT_EQ(TheSpawner().currentScore, 0);
  ASSERT_TRUE(host.StepUntil([] { return state() == State::Playing; }, 300));
  host.Step(30);
  // Only the hero's own first box.
  EXPECT_EQ(Boxes().childCount(), 1);
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(GameSceneTest, TheFrameRateLabelReadsTheSmoothedFrameTime) {
  host.Step(200);
  auto& display = *GameObject::FindInWorld("FPSDisplay")->GetComponent<FPSDisplay>();
  EXPECT_EQ(display.label->text, "16.7 ms (60 fps)");
  // 2 % of the 960-pixel screen, 19 pixels, on a canvas twice as fine.
  EXPECT_EQ(display.label->fontSize, 38);
  EXPECT_EQ(host.engine().targetFrameRate, 60);
}

}  // namespace
}  // namespace MiniGames::StackJump::Template
