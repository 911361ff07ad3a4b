// The real game on a settings store that a crash, a full disk or another program damaged: best scores and counts
// that no run could have stored, and a value far too large for any key. Seeded through SQLite itself, as the disk
// would hold them, then launched as a player would.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "app/Game.h"
#include "framework/startup/C.h"
#include "framework/startup/FrameworkC.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/circlepong/GameManager.h"
#include "minigames/flappybird/FlappyScript.h"
#include "minigames/frame/InterstitialGate.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/g2048/G2048.h"
#include "minigames/g2048/ScoreTracker.h"
#include "minigames/stackjump/PlayerMovement.h"
#include "minigames/stackjump/Spawner.h"
#include "minigames/stackjump/StackJump.h"
#include "minigames/sudoku/GameManager.h"
#include "minigames/sudoku/MainMenu.h"
#include "minigames/sudoku/SudokuManager.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiProbe.h"
#include "tests/support/HubScreens.h"
#include "tests/support/Shot.h"
#include "tests/support/SudokuGame.h"

namespace {

using namespace engine;
using namespace test_support;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Stored = std::variant<std::int64_t, double, std::string>;
struct Row {
  std::string key;
  Stored value;
};

// Writes the rows as they would lie on the disk, beside what the running engine holds; it reads them once restarted.
void SeedOnDisk(HeadlessHost& host, const std::vector<Row>& rows) {
  Settings().Save();  // so that nothing the engine holds is written over them as it quits
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((host.dataFolder() / "settings.db").c_str(), &db), SQLITE_OK);
  sqlite3_stmt* write = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "REPLACE INTO settings VALUES (?, ?)", -1, &write, nullptr), SQLITE_OK);
  for (const auto& [key, value] : rows) {
    sqlite3_bind_text(write, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const auto* whole = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(write, 2, *whole);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(write, 2, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
      sqlite3_bind_text(write, 2, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    }
    EXPECT_EQ(sqlite3_step(write), SQLITE_DONE) << key;
    sqlite3_reset(write);
  }
  sqlite3_finalize(write);
  sqlite3_close(db);
  host.Restart();
}

// Today's reward claimed and nothing else due, so that Home opens no popup.
constexpr const char* SeededProfile = R"({
  "TutorialStep": 3, "PlayTimes": 4, "Silver": 100,
  "LastClaimDailyRewardItemId": 3, "LastTimeClaimDailyReward": "2024-05-15T09:00:00",
  "LastTimeResetDailyReward": "2024-05-13T09:00:00"})";

constexpr std::int64_t Int64Max = INT64_MAX;
constexpr int Highest = 999'999'999;  // the largest score or count the game keeps
const std::string TenMiB(std::size_t{10} << 20, '7');

namespace Keys = C::PlayerPrefKeys;
const char* const CountOpenApp = Keys::Rate::CountOpenApp;
const char* const CrossPromoOpenings = Keys::CrossPromo::CountOpenAppCrossPromo;

struct DamagedSettingsPlayThrough : testing::Test {
  DamagedSettingsPlayThrough() { WriteProfile(SeededProfile); }

  void LaunchToTheCollection() {
    Game::Launch();
    ASSERT_TRUE(host.StepUntil([] { return Qx::SceneManager::CurrentSceneName() == C::Scenes::Home; }, 900));
    SettleScreens(host);
    ASSERT_TRUE(host.TapOn("PlayBtn"));
    SettleScreens(host);
    ASSERT_EQ(Qx::SceneManager::CurrentSceneName(), C::Scenes::MiniGameCollection);
  }
  void Enter(const char* button) {
    ASSERT_TRUE(host.WaitFor(button, 120)) << button;
    ASSERT_TRUE(host.TapOn(button)) << button;
    SettleScreens(host);
    host.Step(5);
  }
  // The game leaves as its close control does.
  void BackToTheCollection() {
    Qx::SceneManager::Scene(C::Scenes::MiniGameCollection, true);
    SettleScreens(host);
  }
  // Every best score on the screen, as the player reads it.
  static std::vector<std::string> ShownBests() {
    std::vector<std::string> shown;
    for (const UiElement& element : UiProbe::Elements()) {
      if (element.text && element.text->find("BEST") != std::string::npos) shown.push_back(*element.text);
    }
    return shown;
  }
  // Fills the puzzle's one hole, cell 40, and waits out its end and any advert: the result board is up.
  void SolveTheHole() {
    host.Tap(Canvas::LocalToScreen(MiniGames::Sudoku::SudokuManager::intance()->blocks.at(40)->transform()));
    host.Advance(0.1);
    host.Tap(SudokuGame::KeyPosition(Answer(40)));
    host.Advance(1.3);
    if (AdsTestKit::CloseAdvert(host)) host.Advance(0.1);
    host.Advance(1.5);
    ASSERT_TRUE(SudokuGame::Find("Canvas/ResultBoard").activeSelf());
  }
  std::size_t WarningsAbout(const std::string& key) {
    std::size_t count = 0;
    for (const std::string& line : host.log().Lines(LogLevel::Warning))
      count += line.find("'" + key + "'") != std::string::npos;
    return count;
  }

  HeadlessHost host;
};

// Decimals that are no time at all, as a damaged store may hold a time.
const std::pair<const char*, double> TimeDamages[] = {
    {"NaN", std::nan("")}, {"a negative time", -5}, {"infinity", INFINITY}, {"a time no clock reaches", 1e30}};

// Each best score of the five games that keep one as a whole number, with the start board that shows it.
struct BestOfAGame {
  const char* button;
  const char* key;
};
const BestOfAGame Bests[] = {
    {"StackJumpGameBt", MiniGames::StackJump::Spawner::BestScoreKey},
    {"FlappyBirdGameBt", MiniGames::FlappyBird::FlappyScript::BestScoreKey},
    {"CirclePongBtn", MiniGames::CirclePong::GameManager::BestScoreKey},
    {"G2048Btn", MiniGames::G2048::ScoreTracker::HighScoreKey},
    {"BlockGameBt", MiniGame::BlockPuzzle::UserDataBlockPuzzleControler::BestScoreKey},
};
// Counts that the games and the start-up read and raise.
const char* const Counts[] = {MiniGames::FlappyBird::FlappyScript::GamesPlayedKey,
                              MiniGames::CirclePong::GameManager::GamesPlayedKey, CountOpenApp, CrossPromoOpenings};

struct Damage {
  const char* what;
  Stored stored;
  int sane;  // what the game reads, shows and keeps instead
};
const Damage Damages[] = {
    {"the lowest int", std::int64_t{INT_MIN}, 0},
    {"a negative number", std::int64_t{-1}, 0},
    {"the largest 64-bit number", Int64Max, Highest},
    {"a text", std::string("12 apples"), 0},
    {"a 10 MiB text", TenMiB, 0},
};

TEST_F(DamagedSettingsPlayThrough, EveryGameShowsAndKeepsTheNearestSaneBestAndTheCountsGoOnFromThere) {
  for (const Damage& damage : Damages) {
    SCOPED_TRACE(damage.what);
    std::vector<Row> rows{{MiniGames::G2048::G2048::FirstTimeKey, std::int64_t{1}},
                          {MiniGame::BlockPuzzle::UserDataBlockPuzzleControler::TutorialKey, std::int64_t{1}}};
    for (const BestOfAGame& game : Bests) rows.push_back({game.key, damage.stored});
    for (const char* key : Counts) rows.push_back({key, damage.stored});
    host.log().Clear();
    ASSERT_NO_FATAL_FAILURE(SeedOnDisk(host, rows));
    ASSERT_NO_FATAL_FAILURE(LaunchToTheCollection());

    for (const BestOfAGame& game : Bests) {
      SCOPED_TRACE(game.button);
      ASSERT_NO_FATAL_FAILURE(Enter(game.button));
      if (&damage == &Damages[0] || &damage == &Damages[2]) {
        Shot("damaged-best-" + std::to_string(damage.sane) + "-" + game.button);
      }
      const std::vector<std::string> shown = ShownBests();
      EXPECT_THAT(shown, Not(IsEmpty()));
      EXPECT_THAT(shown, Each(EndsWith(" " + std::to_string(damage.sane))));
      BackToTheCollection();
      EXPECT_EQ(Settings().GetInt(game.key, 0), damage.sane) << "kept as shown";
    }
    // Opening the app counts once more from the sane value, up to the top.
    const int raised = damage.sane == Highest ? Highest : damage.sane + 1;
    EXPECT_EQ(Settings().GetInt(CountOpenApp), raised);
    EXPECT_EQ(Settings().GetInt(CrossPromoOpenings), raised);
    for (const char* key : Counts) EXPECT_GE(Settings().GetInt(key, 0), 0) << key;

    if (std::holds_alternative<std::string>(damage.stored) && std::get<std::string>(damage.stored).size() > 1000) {
      // Too large to be read at all: dropped as the store opens, in one error that names the keys.
      const auto errors = host.log().Errors();
      ASSERT_THAT(errors, SizeIs(1));
      for (const BestOfAGame& game : Bests) EXPECT_THAT(errors[0], HasSubstr(game.key));
      for (const BestOfAGame& game : Bests) EXPECT_EQ(WarningsAbout(game.key), 0u) << game.key;
    } else {
      EXPECT_THAT(host.log().Errors(), IsEmpty());
      for (const BestOfAGame& game : Bests) EXPECT_EQ(WarningsAbout(game.key), 1u) << game.key;
      for (const char* key : Counts) EXPECT_EQ(WarningsAbout(key), 1u) << key;
    }
    // What the games read stays repaired on the disk: the next launch has nothing to say.
    host.Restart();
    host.log().Clear();
    ASSERT_NO_FATAL_FAILURE(LaunchToTheCollection());
    EXPECT_THAT(host.log().Lines(LogLevel::Warning), IsEmpty());
    EXPECT_THAT(host.log().Errors(), IsEmpty());
    host.Restart();
  }
}

// The counts that only a game over or a resumed puzzle reads, through the games' own readers.
TEST_F(DamagedSettingsPlayThrough, ThePlayCountersAndThePuzzlesStocksReadAsTheNearestSaneCount) {
  using MiniGames::Frame::GameId;
  using MiniGames::Frame::Info;
  using MiniGames::Frame::InterstitialGate;
  using MiniGames::Sudoku::GameManager;
  using BlockData = MiniGame::BlockPuzzle::UserDataBlockPuzzleControler;
  const std::pair<const char*, std::function<int()>> readers[] = {
      {Keys::FlappyGamePlayedInSession, [] { return InterstitialGate::PlayCounter(Info(GameId::FlappyBird)); }},
      {Keys::PillowGamePlayedInSession, [] { return InterstitialGate::PlayCounter(Info(GameId::StackJump)); }},
      {Keys::PongGamePlayedInSession, [] { return InterstitialGate::PlayCounter(Info(GameId::CirclePong)); }},
      {"Hints", &GameManager::Hints},
      {"Mistakes", &GameManager::Mistakes},
      {BlockData::ScoreKey, &BlockData::GetScore},
      {BlockData::BestScoreKey, &BlockData::GetBestScore},
      {MiniGames::G2048::ScoreTracker::HighScoreKey, &MiniGames::G2048::ScoreTracker::StoredBest},
  };
  for (const Damage& damage : Damages) {
    SCOPED_TRACE(damage.what);
    std::vector<Row> rows;
    for (const auto& [key, read] : readers) rows.push_back({key, damage.stored});
    ASSERT_NO_FATAL_FAILURE(SeedOnDisk(host, rows));
    for (const auto& [key, read] : readers) {
      // The Sudoku's hint stock is 3 when it has none.
      const int sane =
          std::string(key) == "Hints" && damage.sane == 0 && std::holds_alternative<std::string>(damage.stored)
              ? 3
              : damage.sane;
      EXPECT_EQ(read(), sane) << key;
      EXPECT_EQ(read(), sane) << key << ", read again";
    }
  }
}

// The Sudoku keeps its best times as decimals. One that is no time at all reads as no best yet, so that the next
// solved puzzle is the best, whatever the damage.
TEST_F(DamagedSettingsPlayThrough, ASudokuBestTimeThatIsNoTimeReadsAsNoneAndTheNextSolvedPuzzleIsTheBest) {
  using MiniGames::Sudoku::GameManager;
  using test_support::SudokuGame;
  const auto tap = [this](const engine::GameObject& object, double seconds = 0.1) {
    host.Tap(Canvas::LocalToScreen(object.transform()));
    host.Advance(seconds);
  };
  const auto text = [](const char* path) { return SudokuGame::Find(path).GetComponent<Text>()->text; };
  const char* const key = "HighScoreEasy";
  for (const auto& [what, stored] : TimeDamages) {
    SCOPED_TRACE(what);
    host.log().Clear();
    ASSERT_NO_FATAL_FAILURE(SeedOnDisk(host, {{key, stored},
                                              {"sudoku_tut", std::int64_t{1}},
                                              {"GameMode", std::int64_t{0}},
                                              {"LastLoaded_Easy", std::int64_t{-1}}}));
    for (int level : {0, 1}) test_support::OverrideLevel("Easy", level, test_support::GridWithHoles({40}));
    ASSERT_NO_FATAL_FAILURE(LaunchToTheCollection());
    ASSERT_NO_FATAL_FAILURE(Enter("SudokuGameBt"));
    host.Advance(1.2);
    EXPECT_EQ(text("Canvas/StartMenu/BestTime"), "00:00");
    tap(SudokuGame::Find("Canvas/StartMenu/Play"));
    tap(SudokuGame::Find("Canvas/SelectMode/Easy"), 1);
    host.Advance(4);  // on the clock
    ASSERT_NO_FATAL_FAILURE(SolveTheHole());

    const float time = GameManager::GameTime();
    EXPECT_GE(time, 4);
    EXPECT_TRUE(GameManager::BreakBestTime());
    EXPECT_EQ(GameManager::HighScoreTime(), time);
    const auto& board = *MiniGames::Sudoku::MainMenu::intance()->gameOver;
    EXPECT_EQ(board.BestScoreTextGameOver->Value(), "Best Time " + GameManager::GetTimeString(time));
    EXPECT_EQ(board.GameOverLogo->sprite, board.BreakBestScoreLogo);
    if (std::isnan(stored)) Shot("damaged-best-time-sudoku-result-board");
    EXPECT_EQ(WarningsAbout(key), 1u);
    EXPECT_THAT(host.log().Errors(), IsEmpty());

    // Kept on the disk, and shown on the start menu of the next visit.
    tap(SudokuGame::Find("Canvas/ResultBoard/DeathGUI/CloseBt"));
    SettleScreens(host);
    host.Restart();
    host.log().Clear();
    ASSERT_NO_FATAL_FAILURE(LaunchToTheCollection());
    ASSERT_NO_FATAL_FAILURE(Enter("SudokuGameBt"));
    EXPECT_EQ(text("Canvas/StartMenu/BestTime"), GameManager::GetTimeString(time));
    EXPECT_EQ(Settings().GetFloat(key), time);
    EXPECT_THAT(host.log().Lines(LogLevel::Warning), IsEmpty());
    host.Restart();  // before the solved puzzle, resumed behind the menu, ends once more
  }
}

// The clock of a saved game is a decimal too. One that is no time reads as the start of the game: the resumed
// puzzle's clock shows 00:00 and runs, and solving it records the time it shows.
TEST_F(DamagedSettingsPlayThrough, ASudokuGameResumedWithAClockThatIsNoTimeStartsItAtZeroAndRecordsItsTime) {
  using MiniGames::Sudoku::GameManager;
  using test_support::SudokuGame;
  const auto tap = [this](const char* path, double seconds = 0.1) {
    host.Tap(Canvas::LocalToScreen(SudokuGame::Find(path).transform()));
    host.Advance(seconds);
  };
  const auto clock = [] { return SudokuGame::Find("Canvas/Gameplay/Time").GetComponent<Text>()->text; };
  for (const auto& [what, stored] : TimeDamages) {
    SCOPED_TRACE(what);
    host.log().Clear();
    ASSERT_NO_FATAL_FAILURE(SeedOnDisk(host, {{"GameTime", stored},
                                              {"savedGame", test_support::GridWithHoles({40}).ToJson()},
                                              {"LastLoaded_Easy", std::int64_t{0}},
                                              {"GameMode", std::int64_t{0}},
                                              {"isGamePause", std::int64_t{0}},
                                              {"sudoku_tut", std::int64_t{1}}}));
    ASSERT_NO_FATAL_FAILURE(LaunchToTheCollection());
    ASSERT_NO_FATAL_FAILURE(Enter("SudokuGameBt"));
    host.Advance(1.2);
    ASSERT_TRUE(SudokuGame::Find("Canvas/StartMenu/Continue").activeSelf());
    tap("Canvas/StartMenu/Continue");
    EXPECT_EQ(clock(), "00:00");
    EXPECT_EQ(GameManager::GameTime(), 0);
    host.Advance(3);
    EXPECT_EQ(clock(), GameManager::GetTimeString(GameManager::GameTime()));
    EXPECT_THAT(clock(), testing::AnyOf("00:02", "00:03")) << "it runs";
    if (std::isnan(stored)) Shot("damaged-clock-sudoku-resumed");

    ASSERT_NO_FATAL_FAILURE(SolveTheHole());
    const float time = GameManager::GameTime();
    EXPECT_GE(time, 3);
    EXPECT_TRUE(GameManager::BreakBestTime());
    EXPECT_EQ(GameManager::HighScoreTime(), time);
    EXPECT_EQ(MiniGames::Sudoku::MainMenu::intance()->gameOver->ScoreTextGameOver->Value(),
              "TIME " + GameManager::GetTimeString(time));
    EXPECT_EQ(WarningsAbout("GameTime"), 1u);
    EXPECT_THAT(host.log().Errors(), IsEmpty());
    host.Restart();
  }
}

TEST_F(DamagedSettingsPlayThrough, TheStackJumpLandsOnItsFirstBoxUnderTheLowestBest) {
  Settings().SetInt(MiniGames::StackJump::Spawner::BestScoreKey, INT_MIN);
  ASSERT_NO_FATAL_FAILURE(LaunchToTheCollection());
  ASSERT_NO_FATAL_FAILURE(Enter("StackJumpGameBt"));
  using namespace MiniGames::StackJump;
  constexpr Ticks Step{std::chrono::milliseconds(20)};
  PlayerMovement& hero = *dynamic_cast<StackJump&>(*Qx::SceneManager::Top()).StackJumpController;
  ASSERT_TRUE(host.TapOn("PlayBt"));
  host.Step(1, Step);
  host.Tap({270, 400});
  ASSERT_TRUE(host.StepUntil([] { return GameStateManager::GameState() == State::Playing; }, 300, Step));

  // Over the first box a quarter of a second of its speed before it reaches the hero, as a player times it.
  GameObject& boxes = *GameObject::FindInWorld("AllBoxes");
  ASSERT_TRUE(host.StepUntil([&] { return boxes.childCount() > 0; }, 200, Step));
  auto& box = *boxes.GetChild(0).GetComponent<BoxMovement>();
  ASSERT_TRUE(
      host.StepUntil([&] { return std::abs(box.transform().position().x) <= 1.4f + 0.25f * box.boxSpeed; }, 200, Step));
  host.Tap({270, 400});
  ASSERT_TRUE(host.StepUntil([&] { return hero.spawner->currentLevel == 1; }, 200, Step));
  host.Step(5, Step);

  EXPECT_EQ(GameStateManager::GameState(), State::Playing);
  EXPECT_EQ(hero.spawner->highScore, 0);
  EXPECT_TRUE(std::isfinite(hero.BestScoreLine->transform().position().y));
  EXPECT_FALSE(hero.BestScoreLine->activeSelf()) << "no best to reach";
}

TEST_F(DamagedSettingsPlayThrough, AValueTooLargeForAnyKeyIsDroppedAtLaunchAndTheOtherKeysKept) {
  const std::vector<Row> kept{
      {Keys::JoinDate, std::string("20240501")},
      {CountOpenApp, std::int64_t{3}},
      {Keys::Rate::AmountOpenAppShowRate, std::int64_t{5}},
      {Keys::Rate::IsRateApp, std::int64_t{1}},
      {CrossPromoOpenings, std::int64_t{3}},
      {Keys::CrossPromo::IsShowCrossPromo, std::int64_t{0}},
      {Keys::IsEnableMusic, std::int64_t{1}},
      {Keys::IsEnableSound, std::int64_t{0}},
      {"savedGame", std::string(R"({"blocks":[]})")},
      {"GameMode", std::int64_t{1}},
      {"GameTime", 75.0},
      {"Hints", std::int64_t{2}},
      {"Mistakes", std::int64_t{1}},
      {"LastLoaded_Medium", std::int64_t{4}},
      {"HighScoreMedium", 312.0},
      {"sudoku_tut", std::int64_t{1}},
      {"isGamePause", std::int64_t{1}},
      {MiniGames::G2048::ScoreTracker::HighScoreKey, std::int64_t{3500}},
      {MiniGames::G2048::G2048::FirstTimeKey, std::int64_t{1}},
      {MiniGame::BlockPuzzle::UserDataBlockPuzzleControler::BestScoreKey, std::int64_t{420}},
      {MiniGame::BlockPuzzle::UserDataBlockPuzzleControler::ScoreKey, std::int64_t{120}},
      {MiniGame::BlockPuzzle::UserDataBlockPuzzleControler::TutorialKey, std::int64_t{1}},
      {MiniGames::StackJump::Spawner::BestScoreKey, std::int64_t{17}},
      {MiniGames::FlappyBird::FlappyScript::BestScoreKey, std::int64_t{9}},
      {MiniGames::FlappyBird::FlappyScript::GamesPlayedKey, std::int64_t{12}},
      {MiniGames::CirclePong::GameManager::BestScoreKey, std::int64_t{33}},
      {MiniGames::CirclePong::GameManager::GamesPlayedKey, std::int64_t{8}},
      {Keys::FlappyGamePlayedInSession, std::int64_t{0}},
      {Keys::PillowGamePlayedInSession, std::int64_t{1}},
      {Keys::PongGamePlayedInSession, std::int64_t{2}},
      {"SelectedTheme", std::int64_t{1}},
  };
  ASSERT_EQ(kept.size(), 31u);
  std::vector<Row> rows = kept;
  rows.push_back({Framework::C::AdConfigurationKey, std::string(std::size_t{5} << 20, '{')});
  host.log().Clear();
  ASSERT_NO_FATAL_FAILURE(SeedOnDisk(host, rows));
  Game::Launch();
  ASSERT_TRUE(host.StepUntil([] { return Qx::SceneManager::CurrentSceneName() == C::Scenes::Home; }, 900));
  SettleScreens(host);

  EXPECT_THAT(host.log().Errors(), ElementsAre(HasSubstr(Framework::C::AdConfigurationKey)));
  EXPECT_FALSE(std::filesystem::exists(host.dataFolder() / "settings.db.unreadable"));
  host.log().Clear();
  host.Restart();  // quits, which saves
  EXPECT_THAT(host.log().Errors(), IsEmpty()) << "gone from the disk too";
  EXPECT_LT(Settings().GetString(Framework::C::AdConfigurationKey).size(), std::size_t{1} << 20);
  for (const auto& [key, value] : kept) {
    SCOPED_TRACE(key);
    ASSERT_TRUE(Settings().HasKey(key));
    if (key == CrossPromoOpenings) {
      EXPECT_EQ(Settings().GetInt(key), 4) << "this launch counted";
    } else if (const auto* whole = std::get_if<std::int64_t>(&value)) {
      EXPECT_EQ(Settings().GetInt(key), *whole);
    } else if (const auto* real = std::get_if<double>(&value)) {
      EXPECT_EQ(Settings().GetFloat(key), static_cast<float>(*real));
    } else {
      EXPECT_EQ(Settings().GetString(key), std::get<std::string>(value));
    }
  }
}

}  // namespace
