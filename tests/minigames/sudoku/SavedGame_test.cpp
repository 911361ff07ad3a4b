// Where puzzles come from and how a game outlives the scene: levels, restart, resume, the stored keys and the clock.
#include <gmock/gmock.h>

#include <limits>

#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/GameplaySudoku.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/SudokuBoard.h"

namespace MiniGames::Sudoku {
namespace {

using namespace testing;
using test_support::GridWithHoles;
using Mode = GameManager::GameModeType;

TEST(SudokuSettings, AnEmptyStoreAndDamagedKeysReadAsTheirDefaults) {
  // The host comes first because the settings and the log are reached through it. Up to the first
  // SetInt the expectations read a store in which nothing has been written yet.
  engine::HeadlessHost host;
  EXPECT_EQ(GameManager::GameMode(), Mode::Easy);
  EXPECT_TRUE(GameManager::IsGamePause());
  EXPECT_EQ(GameManager::Hints(), 3);
  EXPECT_EQ(GameManager::LastLoaded(), -1);
  EXPECT_EQ(GameManager::GetTimeString(GameManager::HighScoreTime()), "00:00");
  EXPECT_TRUE(GameManager::HighlightDuplicate() && GameManager::HighlightIdenticalNumbers() &&
              GameManager::AutoRemoveNotes() && GameManager::IsSound());
  EXPECT_EQ(GameManager::SavedGameText(), R"({"blocks":[]})");

  engine::Settings().SetInt("HighlightDuplicate", 2);
  EXPECT_FALSE(GameManager::HighlightDuplicate()) << "true only at 1";
  engine::Settings().SetString("AutoRemoveNotes", "1");
  EXPECT_TRUE(GameManager::AutoRemoveNotes()) << "a key of another type reads as its default";
  // -1 and 4 lie just outside the modes 0 to 3 and 99 lies far outside. Such a number falls back
  // to Easy and is not clamped to the nearest mode.
  for (int stored : {-1, 4, 99}) {
    engine::Settings().SetInt("GameMode", stored);
    EXPECT_EQ(GameManager::GameMode(), Mode::Easy) << stored;
  }
  // Mode 2 is Hard, and the setters below write under keys that carry the name of the current
  // mode: LastLoaded_Hard and HighScoreHard. So the mode has to be stored before them, or the
  // values land under another mode's keys.
  engine::Settings().SetInt("GameMode", 2);
  GameManager::SetLastLoaded(7);
  EXPECT_EQ(engine::Settings().GetInt("LastLoaded_Hard", 0), 7);
  GameManager::SetHighScoreTime(61);
  EXPECT_EQ(engine::Settings().GetFloat("HighScoreHard", 0), 61);
  EXPECT_EQ(GameManager::GameModeName(), "ADVANCED");
  // The displayed names are not the names used in the keys: Hard shows as ADVANCED, and mode 3
  // shows the same BEGINNER as mode 0.
  for (const auto& [mode, name] : {std::pair{0, "BEGINNER"}, {1, "INTERMEDIATE"}, {3, "BEGINNER"}}) {
    engine::Settings().SetInt("GameMode", mode);
    EXPECT_EQ(GameManager::GameModeName(), name);
  }
}

TEST(SudokuSettings, ClockTexts) {
  constexpr float Nan = std::numeric_limits<float>::quiet_NaN(), Inf = std::numeric_limits<float>::infinity();
  // Seconds are cut, not rounded (3599.9 stays 59:59), and hours appear from 3600 on: 36125 is 10
  // * 3600 + 2 * 60 + 5. The longest text, 4660:20:16, is 16777216 seconds or 2^24, up to which a
  // float holds each whole second. Larger finite values stop there, while NaN, the infinities and
  // negative values show as zero.
  for (const auto& [seconds, text] : std::initializer_list<std::pair<float, const char*>>{
           {0, "00:00"},
           {75, "01:15"},
           {3599.9f, "59:59"},
           {3600, "01:00:00"},
           {36125, "10:02:05"},
           {GameManager::NoRecord, "00:00"},
           {GameManager::LongestTime, "4660:20:16"},
           {GameManager::LongestTime + 5000, "4660:20:16"},  // beyond what the clock counts
           {3e22f, "4660:20:16"},                            // more minutes than a 64-bit integer holds
           {1e30f, "4660:20:16"},
           {Nan, "00:00"},
           {Inf, "00:00"},
           {-Inf, "00:00"},
           {-5, "00:00"}}) {
    EXPECT_EQ(GameManager::GetTimeString(seconds), text) << seconds;
  }
}

// The best time and the clock as a damaged store may hold them: no time reads as no best and as the start of the
// game, each with one warning.
TEST(SudokuSettings, StoredTimesThatAreNoTimeReadAsNoBestAndAsTheStartOfTheGame) {
  constexpr float Nan = std::numeric_limits<float>::quiet_NaN(), Inf = std::numeric_limits<float>::infinity();
  struct Case {
    float stored, best, clock;
  };
  // Both keys get the same stored value, but they fall back differently: the best time to
  // NoRecord, the clock to 0. Zero and LongestTime itself still count as times. NoRecord is a
  // proper value for the best time but not for the clock.
  const Case cases[] = {
      {61, 61, 61},
      {0, 0, 0},
      {GameManager::LongestTime, GameManager::LongestTime, GameManager::LongestTime},
      {GameManager::NoRecord, GameManager::NoRecord, 0},  // "no best" as it may lie on the disk
      {GameManager::LongestTime * 2, GameManager::NoRecord, 0},
      {1e30f, GameManager::NoRecord, 0},
      {-5, GameManager::NoRecord, 0},
      {Nan, GameManager::NoRecord, 0},
      {Inf, GameManager::NoRecord, 0},
  };
  engine::HeadlessHost host;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Cleared for each row, so that the count at the end covers this row's reads alone.
    host.log().Clear();
    // No mode is stored, so the current mode is Easy and HighScoreTime reads this key.
    engine::Settings().SetFloat("HighScoreEasy", c.stored);
    engine::Settings().SetFloat("GameTime", c.stored);
    EXPECT_EQ(GameManager::HighScoreTime(), c.best);
    EXPECT_EQ(GameManager::GameTime(), c.clock);
    EXPECT_EQ(GameManager::HighScoreTime(), c.best) << "again";
    EXPECT_EQ(GameManager::GameTime(), c.clock) << "again";
    // Each key that had to be replaced adds one warning, although it is read twice; the second
    // read must stay silent. For -5 that makes 1 + 1 = 2, and for NoRecord 0 + 1 = 1. NaN compares
    // unequal to everything, so its row counts 2 as well.
    const bool sound = c.best == c.stored;
    EXPECT_EQ(host.log().Lines(engine::LogLevel::Warning).size(), (sound ? 0u : 1u) + (c.clock == c.stored ? 0 : 1));
  }
}

// Members are built in the order they stand: the board helper needs the host, and `board` refers
// into the helper. By the time a test body starts, a first puzzle has been loaded already.
struct SudokuLevels : Test {
  engine::HeadlessHost host;
  test_support::SudokuBoard play{host};
  SudokuManager& board = play.board();
};

TEST_F(SudokuLevels, TheFirstVisitLoadsEasyLevelZeroAndEachNewGameTheNextWrappingAfterTheLast) {
  // The fallback -5 differs from the expected 0 and from the -1 of a mode never played, so a
  // missing key can't pass.
  EXPECT_EQ(engine::Settings().GetInt("LastLoaded_Easy", -5), 0);
  EXPECT_EQ(GameManager::SavedGameText(), *engine::AssetStore::Read("Easy/Level_0.json"))
      << "the saved game is the level, in the same form";
  // With 50 levels numbered 0 to 49, a last level of 48 makes the next new game load the final
  // one, and the replay after it has to wrap.
  GameManager::SetLastLoaded(48);
  board.LoadNewGame();
  EXPECT_EQ(GameManager::LastLoaded(), 49);
  EXPECT_EQ(GameManager::SavedGameText(), *engine::AssetStore::Read("Easy/Level_49.json"));
  play.game.menu().ReplayGameClick();
  EXPECT_EQ(GameManager::LastLoaded(), 0) << "49 wraps to 0";
}

TEST_F(SudokuLevels, ANewGameRestartAndSaveKeepWhatTheyShould) {
  // Overriding the mode's level 0 has to come before the menu click, which loads it: nothing has
  // been played in Medium yet.
  test_support::OverrideLevel("Medium", 0, GridWithHoles({0, 1, 2}));
  play.game.menu().StartMediumGame();
  host.Advance(0.6);
  // A clock that isn't zero makes the reset by the restart visible.
  GameManager::SetGameTime(40);
  // The right digit in cell 0 earns 33 silver. The 5 in cell 1, whose answer is 2, earns nothing
  // and counts as a mistake.
  play.Enter(0, 1);
  play.Enter(1, 5);  // a clash
  EXPECT_EQ(board._silver, 33);
  EXPECT_EQ(GameManager::Mistakes(), 1);
  play.Tool("Hint");
  EXPECT_EQ(GameManager::Hints(), 2);

  const DataGame saved = DataGame::FromJson(GameManager::SavedGameText());
  EXPECT_EQ(saved.blocks[0], (DataBlock{1, true, 1, "000000000"}));
  // The hint replaced the wrong 5 with the answer 2. The cell stays editable, so a restart can
  // empty it again.
  EXPECT_EQ(saved.blocks[1], (DataBlock{2, true, 2, "000000000"}));
  EXPECT_EQ(saved.ToJson(), GameManager::SavedGameText());

  play.game.menu().RestartGame();
  EXPECT_EQ(play.cell(0).num, 0);
  EXPECT_EQ(GameManager::GameTime(), 0);
  EXPECT_EQ(GameManager::Mistakes(), 0);
  EXPECT_EQ(board._silver, 33) << "a restart keeps the silver";
  EXPECT_EQ(GameManager::Hints(), 2) << "and the hints";
  EXPECT_TRUE(board.stateList.empty());
  play.Enter(0, 1);
  EXPECT_EQ(board._silver, 66) << "refilling earns again";
}

TEST_F(SudokuLevels, AResumeBringsBackTheGridClockAndMistakesButNotTheSilverOrUndo) {
  play.Play(GridWithHoles({0, 1, 2}));
  GameManager::SetGameTime(100);
  play.Enter(0, 1);
  play.Enter(1, 7);  // a clash, counted
  // The pencil is switched on for one note and off again, so cell 2 gets a mark and no digit.
  play.game.TapCell(2);
  board.PencilClick();
  play.game.TapKey(3);
  board.PencilClick();
  // Grid and clock are noted before the restart; from there on the test works through `again`, the
  // scene opened on the same store.
  const std::string grid = GameManager::SavedGameText();
  const float clock = GameManager::GameTime();

  host.Restart();
  test_support::SudokuGame again(host);
  again.Open();
  EXPECT_EQ(GameManager::SavedGameText(), grid);
  EXPECT_EQ(again.cell(0).num, 1);
  EXPECT_EQ(again.cell(1).num, 7);
  // One character for each digit from 1 to 9: the note 3 sets the third.
  EXPECT_EQ(again.cell(2).hintNum, "001000000");
  EXPECT_EQ(GameManager::GameTime(), clock);
  EXPECT_EQ(GameManager::Mistakes(), 1);
  EXPECT_EQ(again.board()._silver, 0);
  EXPECT_TRUE(again.board().stateList.empty());
  EXPECT_FALSE(again.cell(1).IsWrong) << "the mistake flags are cleared, so the clash can count again";
  EXPECT_TRUE(again.Find("Canvas/StartMenu/Continue").activeSelf());

  // The clock counts only while the game screen shows, not behind the start menu.
  host.Advance(5);
  EXPECT_EQ(GameManager::GameTime(), clock);
  again.Tap("Canvas/StartMenu/Continue");
  host.Advance(3);
  EXPECT_THAT(GameManager::GameTime(), AllOf(Ge(clock + 3), Le(clock + 4)));
  EXPECT_EQ(again.Find("Canvas/Gameplay/Time").GetComponent<engine::Text>()->text,
            GameManager::GetTimeString(GameManager::GameTime()));
}

TEST_F(SudokuLevels, APausedGameComesBackCoveredAndWithoutTheWave) {
  play.Play(GridWithHoles({0}));
  // Cell 40, checked below, is the centre of the board (row 4, column 4, counted from 0). After
  // the restart its cover must be up at once and not be fading.
  play.game.menu().PauseGame();
  host.Restart();
  test_support::SudokuGame again(host);
  again.Open();
  EXPECT_TRUE(GameManager::IsGamePause());
  EXPECT_TRUE(again.cell(40).upperBg->enabled());
  EXPECT_FALSE(again.cell(40).IsCoverFading());
  again.Tap("Canvas/StartMenu/Continue");
  // Continue only leaves the start menu; the game stays paused until Resume takes the covers away.
  again.Tap("Canvas/Gameplay/Resume");
  EXPECT_FALSE(GameManager::IsGamePause());
  EXPECT_FALSE(again.cell(40).upperBg->enabled());
}

TEST_F(SudokuLevels, DamagedLevelsAndSavedGamesAreLoggedAndReplaced) {
  const DataGame good = GridWithHoles({5});
  test_support::OverrideLevel("Hard", 0, good);
  // Well-formed JSON with 80 cells in place of 81, so parsing alone can't reject it. The next one
  // has all its cells, but one holds two note characters where nine belong.
  DataGame short80 = good;
  short80.blocks.pop_back();
  DataGame badCell = good;
  badCell.blocks[3].hintNum = "12";
  for (const std::string& damage : {std::string("{not json"), short80.ToJson(), badCell.ToJson(), std::string()}) {
    SCOPED_TRACE(damage.substr(0, 20));
    // An empty damage text stands for a level file that doesn't exist: the override is then
    // nullopt.
    engine::AssetStore::Override("Hard/Level_4.json", damage.empty() ? std::nullopt : std::optional(damage));
    // The mode goes before the last level, since SetLastLoaded writes to the current mode's key.
    // With 3 as the last level, the new game tries the damaged level 4.
    GameManager::SetGameMode(Mode::Hard);
    GameManager::SetLastLoaded(3);
    host.log().Clear();
    board.LoadNewGame();
    EXPECT_EQ(GameManager::LastLoaded(), 0) << "level 0 of the mode instead";
    EXPECT_EQ(GameManager::SavedGameText(), good.ToJson());
    EXPECT_THAT(host.log().Errors(), ElementsAre(HasSubstr("Hard/Level_4")));
  }

  for (const std::string& damage : {std::string("]"), short80.ToJson(), std::string(R"({"blocks":[]})")}) {
    SCOPED_TRACE(damage.substr(0, 20));
    GameManager::SetGameMode(Mode::Hard);
    GameManager::SetLastLoaded(-1);
    board.LoadNewGame();  // Hard level 0: LastLoaded_Hard becomes 0
    // Damaging the save must follow LoadNewGame, because loading a level writes the saved game and
    // would cover the damage. From Hard level 0, the replacement is then level 1.
    engine::Settings().SetString("savedGame", damage);
    host.log().Clear();
    board.LoadLastSave();
    EXPECT_EQ(GameManager::LastLoaded(), 1) << "a new puzzle: the next level";
    EXPECT_THAT(host.log().Errors(), ElementsAre(HasSubstr("saved Sudoku")));
  }
}

}  // namespace
}  // namespace MiniGames::Sudoku
