/*
 * Checks the rules of the 2048 board by writing number grids straight into a live board and
 * reading them back after a call, with a headless engine host supplying the frames. The Board
 * fixture builds one board under a canvas; Set and Get copy whole grids, while Lay and PlainMerge
 * give results worked out apart from the board's own code. Score and sound counts live outside the
 * grid, so tests reset them or compare them with an earlier reading. BoardInput puts key and touch
 * handling on the same board. Timers are tested by advancing the host to either side of a
 * deadline.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "framework/utils/XRandom.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/g2048/AutoGridLayout.h"
#include "minigames/g2048/BoardBuilder.h"
#include "minigames/g2048/GOAnimAddSliverFish.h"
#include "minigames/g2048/InputManager.h"
#include "minigames/g2048/ScoreTracker.h"
#include "minigames/g2048/TileStyleHolder.h"
#include "minigames/g2048/TouchInputManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "tests/support/TestAudio.h"

namespace MiniGames::G2048 {
namespace {

using namespace engine;
using Grid = std::array<std::array<int, 4>, 4>;
using Row = std::array<int, 4>;

class Board : public ::testing::Test {
 protected:
  // The host is a member, so it is already constructed when this body creates objects in its
  // world. The closing step gives the new board a frame before a test touches it.
  Board() {
    InstallAudioPlayer();
    GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
    manager = &BuildBoard(canvas, Placement::At({}, {920, 920}));
    host.Step();
  }

  // Writes numbers past the move logic, so nothing is scored or spawned. UpdateEmptyTiles has to
  // come last: the board's view of its empty cells must match the numbers just written before a
  // move or a spawn relies on it.
  void Set(const Grid& grid) {
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) manager->TileAt(r, c).SetNumber(grid[r][c]);
    }
    manager->UpdateEmptyTiles();
  }
  Grid Get() const {
    Grid grid{};
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) grid[r][c] = manager->TileAt(r, c).Number();
    }
    return grid;
  }
  int Score() const { return ScoreTracker::instance()->Score(); }

  HeadlessHost host;
  GameManager* manager = nullptr;
};

// The line as the move sees it, from the far end to the destination, laid into row or column 1.
Grid Lay(MoveDirection direction, Row line) {
  // Left and Up are mirrored, so one line serves all four directions. {4, 4, 8, 0} laid for Left
  // becomes row 1 = 0, 8, 4, 4, where the 8 is still the tile nearest the edge it moves to.
  Grid grid{};
  for (int i = 0; i < 4; ++i) {
    switch (direction) {
      case MoveDirection::Right: grid[1][i] = line[i]; break;
      case MoveDirection::Left: grid[1][3 - i] = line[i]; break;
      case MoveDirection::Down: grid[i][1] = line[i]; break;
      case MoveDirection::Up: grid[3 - i][1] = line[i]; break;
    }
  }
  return grid;
}

// What a move does to a line, written plainly: slide, merge pairs from the destination end, slide again.
Row PlainMerge(Row line, int& gained) {
  // Reading from index 3 down puts the tile nearest the destination first and drops the gaps. {2,
  // 2, 2, 0} gives 2, 2, 2, which merges to 4, 2 and is written back from the right as {0, 0, 2,
  // 4}. The points are added to gained without clearing it, so the caller starts it at 0.
  std::vector<int> tiles;
  for (int i = 3; i >= 0; --i) {
    if (line[i]) tiles.push_back(line[i]);
  }
  std::vector<int> merged;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i + 1 < tiles.size() && tiles[i] == tiles[i + 1]) {
      merged.push_back(tiles[i] * 2);
      gained += tiles[i] * 2;
      // Skips the partner just used up. The sum goes to merged and is not compared again, so {4,
      // 4, 8, 0} ends as 8, 8 and not as 16.
      ++i;
    } else {
      merged.push_back(tiles[i]);
    }
  }
  Row result{};
  for (std::size_t i = 0; i < merged.size(); ++i) result[3 - i] = merged[i];
  return result;
}

TEST_F(Board, EachLineMovesAndMergesTheSameInAllFourDirections) {
  struct Case {
    Row line, moved;
    int gained;
  };
  // These lines pin down the pairing: four equal tiles make two pairs and not one 8, and of three
  // equal tiles the two nearest the destination merge.
  const Case cases[] = {{{2, 2, 2, 2}, {0, 0, 4, 4}, 8},
                        {{2, 0, 2, 2}, {0, 0, 2, 4}, 4},
                        {{2, 2, 4, 4}, {0, 0, 4, 8}, 12},
                        {{4, 4, 8, 0}, {0, 0, 8, 8}, 8},
                        {{2, 2, 2, 0}, {0, 0, 2, 4}, 4}};
  for (const auto direction : {MoveDirection::Right, MoveDirection::Left, MoveDirection::Up, MoveDirection::Down}) {
    for (const Case& c : cases) {
      // The score carries on from case to case, so it is cleared to make the later check see the
      // gain of one move.
      ScoreTracker::instance()->SetScore(0);
      Set(Lay(direction, c.line));
      manager->Move(direction);
      Grid after = Get();
      const Grid expected = Lay(direction, c.moved);
      int spawned = 0;
      for (int r = 0; r < 4; ++r) {
        for (int col = 0; col < 4; ++col) {
          // A cell that differs from the expected grid can only be the spawned tile: it must have
          // been empty and now hold 2 or 4. It is put back to 0 so that the whole grids can be
          // compared afterwards, and the count proves that one tile was spawned.
          if (after[r][col] == expected[r][col]) continue;
          EXPECT_EQ(expected[r][col], 0) << "a moved tile is wrong at " << r << "," << col;
          EXPECT_THAT(after[r][col], ::testing::AnyOf(2, 4));
          ++spawned;
          after[r][col] = 0;
        }
      }
      EXPECT_EQ(after, expected) << "direction " << static_cast<int>(direction);
      EXPECT_EQ(spawned, 1);
      EXPECT_EQ(Score(), c.gained);
    }
  }
}

TEST_F(Board, TheLineWalkAgreesWithAPlainMergeOnEveryLine) {
  constexpr std::array<int, 5> Values{0, 2, 4, 8, 16};
  int lines = 0;
  // Counts through the 5 * 5 * 5 * 5 = 625 lines by reading code as four base-5 digits, lowest
  // first. Code 7 has the digits 2, 1, 0, 0 and so gives {4, 2, 0, 0}.
  for (int code = 0; code < 625; ++code) {
    Row line{};
    for (int i = 0, rest = code; i < 4; ++i, rest /= 5) line[i] = Values[rest % 5];
    for (const auto direction : {MoveDirection::Right, MoveDirection::Left}) {
      int gained = 0;
      const Row expected = PlainMerge(line, gained);
      Set(Lay(direction, line));
      // The test calls the line walk directly instead of Move, so it clears the merge flags
      // itself; marks left by the previous line would otherwise affect the merges of this one.
      manager->ResetMergedFlags();
      GameManager::Line tiles;
      // The tiles are passed in index order for both directions. The direction lies in which walk
      // is called, not in the order of the array.
      for (int i = 0; i < 4; ++i) tiles[i] = &manager->TileAt(1, i);
      const int before = Score();
      // A call makes one pass and returns true while it changed something, so the empty loop runs
      // the line until it is settled. Points are added inside the calls, which is why the score
      // was read before the loop.
      while (direction == MoveDirection::Right ? manager->MakeOneMoveUpIndex(tiles) : manager->MakeOneMoveDownIndex(tiles)) {
      }
      Row moved{};
      // Left was laid mirrored, so it is read mirrored too, and both directions compare with the
      // same expected row.
      for (int i = 0; i < 4; ++i) moved[i] = manager->TileAt(1, direction == MoveDirection::Right ? i : 3 - i).Number();
      ASSERT_EQ(moved, expected) << "line " << code;
      ASSERT_EQ(Score() - before, gained);
      ++lines;
    }
  }
  EXPECT_EQ(lines, 1250);
}

TEST_F(Board, AMoveThatChangesNothingSpawnsNothingSoundsNothingAndArmsNoTimer) {
  const Grid full{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
  // Two different reasons for a move to do nothing: a lone tile already at the right edge, and a
  // full checkerboard without equal neighbours.
  for (const Grid& grid : {Grid{{{0, 0, 0, 2}, {}, {}, {}}}, full}) {
    Set(grid);
    const int sounds = TimesPlayed("G2048/merge_tile");
    manager->Move(MoveDirection::Right);
    EXPECT_EQ(Get(), grid);
    EXPECT_EQ(TimesPlayed("G2048/merge_tile"), sounds);
    // Longer than the one second between a last move and the game over. The full board has no move
    // left, yet a refused move must not start that countdown.
    host.Advance(1.5);
    EXPECT_EQ(manager->state, GameState::Playing);
  }
  const int sounds = TimesPlayed("G2048/merge_tile");
  // A slide without a merge: the sound belongs to the change of the board and not to the points.
  Set({{{2, 0, 0, 0}, {}, {}, {}}});
  manager->Move(MoveDirection::Right);
  EXPECT_EQ(TimesPlayed("G2048/merge_tile"), sounds + 1) << "every move that changes the board, merge or not";
}

TEST_F(Board, ANewGameShowsTwoTilesAndAFourWhenTheSecondDrawIsZero) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    Utils::XRandom::Seed(seed);
    manager->NewGameButtonHandler();
    const Grid grid = Get();
    int tiles = 0;
    for (const auto& row : grid) tiles += static_cast<int>(std::ranges::count_if(row, [](int v) { return v != 0; }));
    ASSERT_EQ(tiles, 2);
    EXPECT_EQ(Score(), 0);
  }
  // Replay the draws of one spawn on an empty board: index, then a 0 in ten gives a 4.
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    // The draws are repeated in the order Generate makes them, index first. Index 6 stands for row
    // 1, column 2. Swapping the two draws in Generate would change the tiles a seed produces and
    // fail here.
    Utils::XRandom::Seed(seed);
    const int index = Utils::XRandom::Range(0, 16);
    const bool four = Utils::XRandom::Range(0, 10) == 0;
    Set({});
    // Seeded again after the board is cleared, so that Generate starts from the same point of the
    // sequence as the two draws above.
    Utils::XRandom::Seed(seed);
    manager->Generate();
    EXPECT_EQ(manager->TileAt(index / 4, index % 4).Number(), four ? 4 : 2);
  }
}

TEST_F(Board, TheGameEndsASecondAfterTheLastMoveOnlyForTheGameThatArmedIt) {
  // Moving left turns the bottom row into 8, 16, 32 and a hole, which the spawn fills. The new
  // tile touches only the 32 and the 64 above it, so neither a 2 nor a 4 can merge and the board
  // is blocked whatever is drawn.
  const Grid lastMove{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 64}, {0, 8, 16, 32}}};
  Set(lastMove);
  manager->Move(MoveDirection::Left);
  EXPECT_FALSE(manager->CanMove());
  // 0.9 s and then 0.2 s more bracket the one-second wait from both sides.
  host.Advance(0.9);
  EXPECT_EQ(manager->state, GameState::Playing);
  host.Advance(0.2);
  EXPECT_EQ(manager->state, GameState::GameOver);

  // A new game inside that second cancels the timer: the fresh game goes on.
  manager->NewGameButtonHandler();
  Set(lastMove);
  manager->Move(MoveDirection::Left);
  host.Advance(0.5);
  manager->NewGameButtonHandler();
  // This is 1.5 s after the last move, well past the moment at which the old countdown would have
  // ended the game.
  host.Advance(1);
  EXPECT_EQ(manager->state, GameState::Playing);
}

TEST_F(Board, CanMoveSeesEmptyCellsAndEqualNeighbours) {
  // No cell of this checkerboard equals a neighbour and none is empty. The grids below change one
  // cell of it.
  const Grid blocked{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
  Set(blocked);
  EXPECT_FALSE(manager->CanMove());
  Grid vertical = blocked;
  vertical[3][3] = 4;
  Set(vertical);
  EXPECT_TRUE(manager->CanMove());
  Grid horizontal = blocked;
  horizontal[0][1] = 2;
  Set(horizontal);
  EXPECT_TRUE(manager->CanMove());
  Grid hole = blocked;
  // No two neighbours are equal here either, so the empty cell alone has to make a move possible.
  hole[2][2] = 0;
  Set(hole);
  EXPECT_TRUE(manager->CanMove());
}

TEST(G2048Payout, TheRewardFollowsTheLargestMergeOfTheVisit) {
  struct Case {
    int score, best, reward;
  };
  // The table's base rate is 3 for every 50 points, rounded down: 98 points give 5.88 and so 5. On
  // top, a largest merge of 1024 raises 60 to 66, 2048 raises it to 75 and 4096 raises 180 to 243,
  // while 8192 leaves the plain 60.
  for (const Case& c : {Case{98, 512, 5}, {100, 512, 6}, {1000, 2048, 75}, {1000, 8192, 60}, {3000, 4096, 243},
                        {1000, 1024, 66}, {0, 4096, 0}}) {
    EXPECT_EQ(Frame::G2048Payout(c.score, c.best), c.reward) << c.score << " with " << c.best;
  }
}

TEST_F(Board, TheNewBestBannerPlaysOnceAVisitAndNeverAfterAGameBegunWithNoBest) {
  GameObject& banner = MakeImage(manager->gameObject(), "Banner", Placement::At({}, {400, 200}), nullptr).gameObject();
  manager->imgAnimation = banner.GetComponent<Image>();
  manager->ListImgAnim = {Sprite::Circle()};
  banner.SetActive(false);

  // The best must be stored before the new game begins, since a game begun without one never shows
  // the banner. The score then starts at 496, so that merging two 4s passes 500 with 504.
  Settings().SetInt(ScoreTracker::HighScoreKey, 500);
  manager->NewGameButtonHandler();
  ScoreTracker::instance()->SetScore(496);
  Set({{{4, 4, 0, 0}, {}, {}, {}}});
  manager->Move(MoveDirection::Left);
  EXPECT_EQ(Score(), 504);
  EXPECT_TRUE(banner.activeSelf());
  EXPECT_TRUE(ScoreTracker::instance()->BreakBestScore);
  host.Advance(1.5);
  EXPECT_FALSE(banner.activeSelf());
  EXPECT_EQ(Settings().GetInt(ScoreTracker::HighScoreKey), 504);

  manager->NewGameButtonHandler();
  // 600 + 8 beats the stored 504 as well, so the banner stays hidden because it has been shown
  // already and not because the score is too low.
  ScoreTracker::instance()->SetScore(600);
  Set({{{4, 4, 0, 0}, {}, {}, {}}});
  manager->Move(MoveDirection::Left);
  EXPECT_FALSE(banner.activeSelf()) << "once a visit";
}

TEST_F(Board, AFirstGameWithNoStoredBestNeverShowsTheBanner) {
  GameObject& banner = MakeImage(manager->gameObject(), "Banner", Placement::At({}, {400, 200}), nullptr).gameObject();
  manager->imgAnimation = banner.GetComponent<Image>();
  manager->ListImgAnim = {Sprite::Circle()};
  banner.SetActive(false);
  manager->NewGameButtonHandler();
  EXPECT_TRUE(ScoreTracker::instance()->isFirstGame);
  Set({{{4, 4, 0, 0}, {}, {}, {}}});
  manager->Move(MoveDirection::Left);
  EXPECT_FALSE(banner.activeSelf());
  EXPECT_FALSE(ScoreTracker::instance()->CheckPassHighScore());
}

TEST_F(Board, TheRunningRewardIsTheResultBoardsTarget) {
  manager->NewGameButtonHandler();
  ScoreTracker::instance()->SetScore(1000);
  // One merge sets both parts of the payout: it adds 2048 to the score, making 3048, and becomes
  // the largest merge.
  Set({{{1024, 1024, 0, 0}, {}, {}, {}}});
  manager->Move(MoveDirection::Left);
  EXPECT_EQ(manager->bestValue(), 2048);
  EXPECT_EQ(GOAnimAddSliverFish::scoreTarget(), manager->Reward());
  EXPECT_EQ(manager->Reward(), Frame::G2048Payout(1000 + 2048, 2048));
}

TEST_F(Board, StylesPickTheirEntryAndShowTheStylesOwnNumber) {
  Tile& tile = manager->TileAt(0, 0);
  // A number without a style of its own is reported in the log but still shown, with the colour of
  // entry 12.
  tile.SetNumber(16384);
  EXPECT_EQ(tile.tileText->text, "16384");
  EXPECT_THAT(host.log().Errors(), ::testing::Contains("Check the numbers that you pass to ApplyStyle!"));
  const Color largest = TileStyleHolder::Instance()->TileStyles[12].TileColor;
  EXPECT_EQ(tile.tileImage->color, largest);

  // The text comes from the style entry chosen for the value, not from the value itself. The tile
  // keeps 2 for the game's arithmetic even while it shows 7.
  TileStyleHolder::Instance()->TileStyles[0].Number = 7;
  tile.SetNumber(2);
  EXPECT_EQ(tile.tileText->text, "7");
  EXPECT_EQ(tile.Number(), 2);
}

int TilesShown(const Grid& grid) {
  int tiles = 0;
  for (const auto& row : grid) tiles += static_cast<int>(std::ranges::count_if(row, [](int v) { return v != 0; }));
  return tiles;
}

TEST_F(Board, AnAnimatedMoveStepsACellEachDelayAndSpawnsAfterTheLastStep) {
  // With a delay set, a move is spread over time instead of being finished when Move returns.
  manager->delay = 0.1f;
  Set({{{2, 0, 0, 0}, {}, {}, {}}});
  manager->Move(MoveDirection::Right);
  EXPECT_EQ(manager->state, GameState::WaitingForMoveToEnd);
  EXPECT_EQ(manager->TileAt(0, 1).Number(), 2) << "the first step is made at once";
  host.Advance(0.1);
  EXPECT_EQ(manager->TileAt(0, 2).Number(), 2);
  EXPECT_EQ(TilesShown(Get()), 1);
  host.Advance(0.1);
  EXPECT_EQ(manager->TileAt(0, 3).Number(), 2);
  // Leaves more than one further delay after the tile reaches the edge. Only then does the spawn
  // come and the state return to Playing.
  host.Advance(0.15);
  EXPECT_EQ(TilesShown(Get()), 2);
  EXPECT_EQ(manager->state, GameState::Playing);

  // Nothing to move: back to play in the same frame, with nothing spawned.
  Grid corner{};
  corner[0][3] = 2;
  Set(corner);
  manager->Move(MoveDirection::Right);
  host.Step();
  EXPECT_EQ(manager->state, GameState::Playing);
  EXPECT_EQ(Get(), corner);
}

TEST_F(Board, APauseDuringAnAnimatedMoveComesBackToPlay) {
  manager->delay = 0.1f;
  Set({{{2, 0, 0, 0}, {}, {}, {}}});
  manager->Move(MoveDirection::Right);
  manager->Pause();
  host.Advance(0.5);
  EXPECT_EQ(manager->state, GameState::Paused) << "the dialog stays in charge";
  // The move ends behind the dialog, so the state to come back to has to change from waiting to
  // playing. Otherwise Resume would bring back a wait for a move that is already over.
  EXPECT_EQ(manager->lastState(), GameState::Playing);
  manager->Resume();
  EXPECT_EQ(manager->state, GameState::Playing);
}

class BoardInput : public Board {
 protected:
  BoardInput() {
    manager->gameObject().AddComponent<InputManager>().gameManager = manager;
    touch = &manager->gameObject().AddComponent<TouchInputManager>();
    touch->gameManager = manager;
    host.Step();
  }
  // A row 0 with one tile at the left: a right move is the only change a swipe can make there.
  bool MovedRight() {
    // Reads the result and then restores the starting row, so a test can follow one swipe with the
    // next without setting the board again.
    const bool moved = manager->TileAt(0, 3).Number() == 2;
    Set({{{2, 0, 0, 0}, {}, {}, {}}});
    return moved;
  }
  void Swipe(Vec2 offset, int frames = 5) { host.Drag({200, 400}, Vec2{200, 400} + offset, frames); }

  TouchInputManager* touch = nullptr;
};

TEST_F(BoardInput, SwipesNeedDistanceAndSpeed) {
  Set({{{2, 0, 0, 0}, {}, {}, {}}});
  Swipe({50, 0});
  EXPECT_FALSE(MovedRight()) << "exactly 50 pixels is not a swipe";
  Swipe({51, 0});
  EXPECT_TRUE(MovedRight());
  // The distance is more than twice what is needed; spreading it over 95 frames makes the time
  // alone rule it out.
  Swipe({120, 0}, 95);
  EXPECT_FALSE(MovedRight()) << "1.5 s or longer";
  // The pointer travels 100 pixels, enough for a swipe, but a cancel has to drop the gesture
  // instead of completing it.
  host.Pointer(PointerInput::Action::Down, {200, 400});
  host.Pointer(PointerInput::Action::Cancel, {300, 400});
  EXPECT_FALSE(touch->isSwipe);
  EXPECT_FALSE(MovedRight());
  manager->state = GameState::Paused;
  Swipe({120, 0});
  EXPECT_FALSE(MovedRight()) << "input only while playing";
}

TEST_F(BoardInput, TwoArrowsInOneFrameMoveOnceByTheFirstInOrder) {
  Set({{{2, 0, 0, 0}, {}, {}, {}}});
  // Up is pushed first, yet Right acts: the order that counts is the handler's own and not that of
  // the key events. Had Up been taken, the tile in the top row would have stayed where it was.
  Input::Push(KeyInput{Key::Up, true});
  Input::Push(KeyInput{Key::Right, true});
  host.Step();
  EXPECT_EQ(manager->TileAt(0, 3).Number(), 2);
  EXPECT_EQ(manager->TileAt(0, 0).Number(), 0);
  EXPECT_EQ(TilesShown(Get()), 2) << "one move, one spawn";
}

TEST_F(Board, AContinueRemovesUpToFifteenSmallTilesRowByRow) {
  const Grid small{{{2, 4, 8, 16}, {16, 8, 4, 2}, {2, 4, 8, 16}, {16, 8, 4, 2}}};
  Set(small);
  // The argument is an exclusive limit: tiles below 32 go. All sixteen qualify here, and the cap
  // of fifteen spares the last one in row order, at row 3, column 3.
  EXPECT_TRUE(manager->OneMoreChance(32));
  host.Advance(1.8);
  Grid left{};
  left[3][3] = 2;
  EXPECT_EQ(Get(), left) << "the sixteenth low tile stays";

  const Grid thirtyTwos{{{32, 64, 32, 64}, {64, 32, 64, 32}, {32, 64, 32, 64}, {64, 32, 64, 32}}};
  Set(thirtyTwos);
  // A 32 is not below 32, so nothing is removed and the false result tells the caller to try a
  // higher limit. With 64 the eight 32s go.
  EXPECT_FALSE(manager->OneMoreChance(32));
  EXPECT_TRUE(manager->OneMoreChance(64));
  host.Advance(1.8);
  EXPECT_EQ(TilesShown(Get()), 8);

  const Grid large{{{64, 128, 64, 128}, {128, 64, 128, 64}, {64, 128, 64, 128}, {128, 64, 128, 64}}};
  Set(large);
  EXPECT_FALSE(manager->OneMoreChance(32));
  EXPECT_FALSE(manager->OneMoreChance(64));
}

TEST(AutoGridLayout, CellsShareTheRectangleByRows) {
  HeadlessHost host;
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  struct Case {
    int children, rows;
    Vec2 cell;
  };
  // The columns are the children divided by the rows, rounded up: 10 children in 3 rows need 4
  // columns, so a cell is 400 / 4 wide and 400 / 3 high. The children's own size of 10 plays no
  // part.
  for (const Case& c : {Case{16, 4, {100, 100}}, Case{10, 3, {100, 400.0f / 3}}}) {
    GameObject& gridObject = MakeRect(canvas, "Grid", Placement::At({}, {400, 400}));
    auto& grid = gridObject.AddComponent<AutoGrid::AutoGridLayout>();
    grid.m_Row = c.rows;
    for (int i = 0; i < c.children; ++i) MakeRect(gridObject, "Cell", Placement::At({}, {10, 10}));
    // It matters with ten children: counting only the nine active ones would give 3 columns and a
    // width of 133.3.
    gridObject.GetChild(0).SetActive(false);  // inactive children still count
    host.Step();
    EXPECT_NEAR(grid.cellSize.x, c.cell.x, 1e-3);
    EXPECT_NEAR(grid.cellSize.y, c.cell.y, 1e-3);
    Destroy(&gridObject);
    host.Step();
  }
}

TEST(TouchInputManager, TheLargerOffsetDecidesAndEqualOffsetsAreVertical) {
  EXPECT_EQ(TouchInputManager::DirectionOf({60, 10}), MoveDirection::Right);
  EXPECT_EQ(TouchInputManager::DirectionOf({-60, 10}), MoveDirection::Left);
  // Positive y means up. With both offsets at 40 neither axis is larger, and the tie goes to the
  // vertical one.
  EXPECT_EQ(TouchInputManager::DirectionOf({40, 40}), MoveDirection::Up);
  EXPECT_EQ(TouchInputManager::DirectionOf({40, -40}), MoveDirection::Down);
}

}  // namespace
}  // namespace MiniGames::G2048
