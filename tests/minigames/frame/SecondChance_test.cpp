/*
 * Checks the rules that the end of a run rests on: which second chance is offered, how large a
 * free-fish reward is, what a score pays, and which screens move the board. Most checks are tables
 * of inputs and results, with edge values on both sides of a limit. Decide is called with the
 * lives and the loaded state passed in, so those cases need no host or profile.
 */
#include "minigames/frame/SecondChance.h"

#include <gmock/gmock.h>

#include "minigames/frame/FreeFish.h"
#include "minigames/frame/TallScreen.h"
#include "platform/device/Screen.h"
#include "tests/support/MiniGameFrame.h"

namespace MiniGames::Frame {
namespace {

using enum SecondChanceOffer;

TEST(SecondChanceDecision, OffersTheLifeFirstThenTheVideoWhileOneIsLoaded) {
  struct Case {
    int lives;
    bool lifeUsed, videoUsed, loaded;
    SecondChanceOffer offer;
    bool lifeUsedAfter;
  };
  // Decide also changes the chances: whenever it does not offer the life, it marks the life as
  // used. With 0 lives, nothing used and a video loaded, it offers the video and LifeUsed turns
  // true. When the life is offered the mark stays false, so that it can still be taken. A balance
  // of -1 acts like 0.
  const Case cases[] = {
      {0, false, false, false, None, true},  {0, false, false, true, Video, true},
      {0, false, true, true, None, true},    {0, true, false, true, Video, true},
      {1, false, false, false, Life, false}, {1, false, false, true, Life, false},
      {1, false, true, false, Life, false},  {1, true, false, false, None, true},
      {1, true, false, true, Video, true},   {1, true, true, true, None, true},
      {2, false, true, true, Life, false},   {2, true, false, true, Video, true},
      {2, true, true, false, None, true},    {2, true, false, false, None, true},
      {-1, false, false, true, Video, true},
  };
  for (const Case& c : cases) {
    Chances chances{c.lifeUsed, c.videoUsed};
    EXPECT_EQ(SecondChance::Decide(chances, c.lives, c.loaded), c.offer)
        << c.lives << " lives, life used " << c.lifeUsed << ", video used " << c.videoUsed << ", loaded " << c.loaded;
    EXPECT_EQ(chances.LifeUsed, c.lifeUsedAfter);
    // Deciding never marks the video as used, even when it offers it.
    EXPECT_EQ(chances.VideoUsed, c.videoUsed);
  }
}

TEST(FreeFishReward, TheRollPicksTheBand) {
  // The rolls sit on the edges of the bands: 5 is the last checked for 400 to 500, 6 and 15 both
  // give 200 to 400, and 16 starts 100 to 200.
  const std::pair<int, FreeFish::Band> cases[] = {{0, {400, 500}},  {5, {400, 500}},  {6, {200, 400}},
                                                  {15, {200, 400}}, {16, {100, 200}}, {99, {100, 200}}};
  for (const auto& [roll, band] : cases) {
    EXPECT_EQ(FreeFish::BandFor(roll).Min, band.Min) << roll;
    EXPECT_EQ(FreeFish::BandFor(roll).Max, band.Max) << roll;
  }
  engine::HeadlessHost host;
  // The draw is random, so only its limits are checked: 100 can come up, 500 cannot.
  for (int i = 0; i < 300; ++i) EXPECT_THAT(FreeFish::Draw(), testing::AllOf(testing::Ge(100), testing::Lt(500)));
}

TEST(GameTable, PayoutsAndNamesFollowEachGame) {
  struct Case {
    GameId game;
    int score, silver;
  };
  // The FlappyBird pays 3 a point at 29, which is 87, and 4 a point at 30, which is 120. The last
  // row checks that a product too large for an int is held at INT_MAX instead of overflowing.
  const Case cases[] = {
      {GameId::FlappyBird, 0, 0},
      {GameId::FlappyBird, 29, 87},
      {GameId::FlappyBird, 30, 120},
      {GameId::StackJump, 7, 9},
      {GameId::StackJump, 64, 96},
      {GameId::StackJump, 65, 98},
      {GameId::CirclePong, 7, 10},
      {GameId::CirclePong, 50, 75},
      {GameId::CirclePong, 61, 93},
      {GameId::BlockPuzzle, 2, 0},
      {GameId::BlockPuzzle, 30, 15},
      {GameId::BlockPuzzle, 3000, 1600},
      {GameId::FlappyBird, INT_MAX, INT_MAX},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Info(c.game).Payout(c.score), c.silver) << Info(c.game).GameName() << " " << c.score;
  }
  // The same score pays 6, 15 or 21 more at 1024, 2048 and 4096, but 8192 falls back to the plain
  // 60.
  EXPECT_EQ(G2048Payout(1000, 512), 60);
  EXPECT_EQ(G2048Payout(1000, 1024), 66);
  EXPECT_EQ(G2048Payout(1000, 2048), 75);
  EXPECT_EQ(G2048Payout(1000, 4096), 81);
  EXPECT_EQ(G2048Payout(1000, 8192), 60);
  // The Sudoku has no payout function, so a caller has to check for null before calling it.
  EXPECT_EQ(Info(GameId::Sudoku).Payout, nullptr);

  // Compares addresses, so Info has to return the table's own entry and not a copy.
  for (const MiniGameInfo& game : AllGames()) EXPECT_EQ(&Info(game.Id), &game);
  EXPECT_THROW(Info(static_cast<GameId>(6)), engine::OutOfRangeError);
  EXPECT_EQ(Placement(PlacementAction::SecondChanceVideo, Info(GameId::CirclePong)), "watchads_omc_circle_pong");
  EXPECT_EQ(Placement(Info(GameId::Sudoku).InterstitialActionWord, Info(GameId::Sudoku)), "home_gameover_sudoku");
  // Compared letter for letter, capitals included.
  EXPECT_STREQ(Info(GameId::BlockPuzzle).SceneName(), "BlockPUzzleGame");
}

TEST(TallScreens, OnlyTheThreeNotchedScreensMoveTheBoard) {
  engine::HeadlessHost host;
  // Width and height have to match as a pair and in this order: 1125 by 2436 moves the board, the
  // same screen turned on its side does not.
  const std::tuple<int, int, bool> cases[] = {{1125, 2436, true},  {828, 1792, true}, {1242, 2688, true},
                                              {1080, 2340, false}, {540, 960, false}, {2436, 1125, false},
                                              {0, 2436, false}};
  for (const auto& [width, height, moves] : cases) {
    EXPECT_EQ(TallScreen::Is(width, height), moves) << width << "x" << height;
  }
  auto& board = engine::GameObject::Create("board").transform();
  board.SetLocalPosition({10, 300, 0});
  // The first screen leaves the board at 300, so the move on the second is 300 - 236 = 64 down,
  // with x and z untouched.
  engine::Screen::SetMetrics(1080, 2340, 400);
  EXPECT_FALSE(TallScreen::MoveDown(board, Info(GameId::CirclePong)));
  engine::Screen::SetMetrics(1125, 2436, 460);
  EXPECT_TRUE(TallScreen::MoveDown(board, Info(GameId::CirclePong)));
  EXPECT_EQ(board.localPosition(), engine::Vec3(10, 236, 0));
}

}  // namespace
}  // namespace MiniGames::Frame
