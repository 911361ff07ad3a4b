#include <cmath>
#include <vector>

#include "tests/minigames/stackjump/StackWorldTest.h"

namespace MiniGames::StackJump {
namespace {

using engine::GameObject;

struct StackPhysics : StackWorldTest {
  // Waits for the next box and jumps when it is a quarter of a second of its own speed from the side sensor's
  // reach: the hero is then above the box when it arrives and comes down once it rests.
  bool JumpOverNextBox(int boxes) {
    if (!FramesUntil([&] { return boxCount() == boxes + 1; }, 200)) return false;
    BoxMovement& box = *lastBox();
    if (!FramesUntil([&] { return std::abs(box.transform().position().x) <= 1.4f + 0.25f * box.boxSpeed; }, 200)) {
      return false;
    }
    Tap();
    return true;
  }
  float Standing() {
    EXPECT_TRUE(FramesUntil([&] { return hero().canJump && std::abs(body().velocity.y) < 1e-3f; }, 200));
    return hero().transform().position().y;
  }
};

TEST_F(StackPhysics, ATimedJumpLandsOnEachBoxAndTheStackGrowsByOneLevel) {
  NoVideos();
  Build();
  StartPlaying();
  std::vector<float> heights{Standing()};
  for (int level = 1; level <= 10; ++level) {
    ASSERT_TRUE(JumpOverNextBox(level - 1)) << level;
    ASSERT_TRUE(FramesUntil([&] { return spawner().currentLevel == level; }, 200)) << level;
    heights.push_back(Standing());
    ASSERT_EQ(state(), State::Playing) << level;
  }
  for (std::size_t i = 1; i < heights.size(); ++i) EXPECT_NEAR(heights[i] - heights[i - 1], 0.515f, 0.01f) << i;
  EXPECT_GE(spawner().currentScore, 10);
}

TEST_F(StackPhysics, WithoutAJumpTheBoxHitsFromTheSideAndKnocksTheHeroAway) {
  NoVideos();
  Build();
  StartPlaying();
  ASSERT_TRUE(FramesUntil([&] { return state() != State::Playing; }, 200));
  EXPECT_EQ(state(), State::GameOver);
  EXPECT_EQ(spawner().currentScore, 0);
  // The box came from the left: the hero flies up and to the right; the box, whose video chance was still open,
  // froze with its colliders off.
  EXPECT_GT(body().velocity.x, 0);
  EXPECT_GT(body().velocity.y, 0);
  ASSERT_NE(lastBox(), nullptr);
  EXPECT_FALSE(lastBox()->isStart());
  EXPECT_FALSE(lastBox()->GetComponent<engine::Collider2D>()->enabled());
  Frames(50);
  EXPECT_EQ(spawner().currentScore, 0);
}

struct SideHitCase {
  int lives;
  bool video;
  bool lifeUsed, videoUsed;
  State after;
  bool frozen;
  bool opens;
  bool lifeForm;  // when the panel opens
};

struct SideHit : StackWorldTest, testing::WithParamInterface<SideHitCase> {};

TEST_P(SideHit, TheChancesLeftDecideThePanelOrTheEnd) {
  const SideHitCase& c = GetParam();
  G::ProfileService()->AddExtraLife(c.lives);
  if (c.video) {
    ASSERT_TRUE(AdsTestKit::PreLoad(host));
  } else {
    NoVideos();
  }
  Build();
  engine::GameObject& canvas = engine::MakeCanvas(nullptr, "Canvas").gameObject();
  auto& panel = Frame::SecondChancePanel::Make(canvas, 10);
  hero().OneMoreChanceGUI = &panel;
  hero().chances() = {c.lifeUsed, c.videoUsed};
  GameStateManager::SetGameState(State::Playing);
  GameObject& box = engine::Instantiate(BoxTemplate());
  auto& movement = *box.GetComponent<BoxMovement>();
  movement.SetParameters(BoxMovement::SpawnSide::right);
  auto& sensor = *box.GetChild(0).GetComponent<engine::Collider2D>();
  hero().OnTriggerEnter2D(sensor);
  EXPECT_EQ(state(), c.after);
  EXPECT_EQ(!movement.isStart(), c.frozen);
  EXPECT_EQ(sensor.enabled(), !c.frozen);
  // A box from the right knocks the hero to the left.
  EXPECT_EQ(body().velocity.x < 0, !c.opens);
  // A second hit in that state changes nothing.
  const int silver = G::ProfileService()->Silver();
  hero().OnTriggerEnter2D(sensor);
  EXPECT_EQ(G::ProfileService()->Silver(), silver);
  Frames(55);
  EXPECT_EQ(panel.IsOpen(), c.opens);
  if (c.opens) {
    EXPECT_EQ(panel.boardExtralife->activeSelf(), c.lifeForm);
    // The video is offered, beside a life too, exactly when one is loaded.
    EXPECT_EQ(panel.ButtonVideoAdsOMC->gameObject().activeSelf() && panel.ButtonVideoAdsOMC->interactable, c.video);
  }
}

INSTANTIATE_TEST_SUITE_P(Chances, SideHit,
                         testing::Values(SideHitCase{2, true, false, false, State::OMC, true, true, true},
                                         SideHitCase{1, false, false, false, State::OMC, true, true, true},
                                         SideHitCase{0, true, false, false, State::OMC, true, true, false},
                                         SideHitCase{2, true, true, false, State::OMC, true, true, false},
                                         // A chance was open but cannot be given: the box freezes before the end.
                                         SideHitCase{0, false, false, false, State::GameOver, true, false, false},
                                         SideHitCase{2, true, true, true, State::GameOver, false, false, false}));

}  // namespace
}  // namespace MiniGames::StackJump
