#include "platform/settings/SettingsStore.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <climits>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/assets/TextAsset.h"
#include "platform/files/Files.h"
#include "platform/settings/Config.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

TEST(SettingsStore, SavedValuesKeepTheirTypesThroughACrash) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "settings.db";
  const auto writeThenDie = [&] {
    SettingsStore store(file);
    store.SetInt("int", -3);
    store.SetFloat("float", 2);
    store.SetString("it's; DROP TABLE settings", "007");
    store.SetInt("deleted", 1);
    store.Save();
    store.DeleteKey("deleted");
    store.Save();
    std::_Exit(3);
  };
  EXPECT_EXIT(writeThenDie(), testing::ExitedWithCode(3), "");

  const SettingsStore store(file);
  EXPECT_EQ(store.GetInt("int"), -3);
  EXPECT_EQ(store.GetFloat("float"), 2);
  EXPECT_EQ(store.GetInt("float", 9), 9);
  EXPECT_EQ(store.GetString("it's; DROP TABLE settings"), "007");
  EXPECT_FALSE(store.HasKey("deleted"));
}

TEST(SettingsStore, IsSavedInTheBackgroundAndAtQuit) {
  HeadlessHost host;
  const auto onDisk = [&] { return SettingsStore(host.dataFolder() / "settings.db").GetInt("n"); };
  Settings().SetInt("n", 1);
  host.engine().SetPaused(true);
  EXPECT_EQ(onDisk(), 1);
  Settings().SetInt("n", 2);
  host.engine().Quit();
  EXPECT_EQ(onDisk(), 2);
}

TEST(SettingsStore, ADamagedDatabaseIsKeptAndReplaced) {
  const LogCapture log;
  const TemporaryFolder folder;
  const auto file = folder.path() / "settings.db";
  const std::string garbage(5000, 'x');
  Files::WriteAtomically(file, garbage);
  SettingsStore(file).SetInt("n", 1);
  EXPECT_EQ(SettingsStore(file).GetInt("n"), 1);
  EXPECT_EQ(Files::Read(folder.path() / "settings.db.unreadable"), garbage);
  EXPECT_EQ(log.Errors().size(), 1u);
}

// Made through SQLite itself, as another program would have.
void MakeDatabase(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

TEST(SettingsStore, ADatabaseThatIsNotTheGamesIsKeptAsItWasAndReplaced) {
  const char* foreign[] = {
      "CREATE TABLE settings (key TEXT PRIMARY KEY, value, changed INTEGER); INSERT INTO settings VALUES ('n', 5, 1)",
      "CREATE TABLE settings (name TEXT, value); INSERT INTO settings VALUES ('n', 5)",
      "CREATE TABLE settings (key TEXT, value); INSERT INTO settings VALUES ('n', 5)",
      "CREATE TABLE t (key TEXT, value); CREATE VIEW settings AS SELECT key, value FROM t",
  };
  for (const char* sql : foreign) {
    SCOPED_TRACE(sql);
    const LogCapture log;
    const TemporaryFolder folder;
    const auto file = folder.path() / "settings.db";
    MakeDatabase(file, sql);
    const std::string before = Files::Read(file);
    {
      SettingsStore store(file);
      EXPECT_FALSE(store.HasKey("n"));
      store.SetInt("n", 1);
      EXPECT_TRUE(store.Save());
    }
    EXPECT_EQ(SettingsStore(file).GetInt("n"), 1);
    EXPECT_EQ(Files::Read(folder.path() / "settings.db.unreadable"), before);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("is not the game's")));
  }
}

TEST(SettingsStore, APipeOrAFolderInItsPlaceIsSetAside) {
  const std::function<void(const std::filesystem::path&)> cases[] = {
      [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); },
      [](const auto& file) { std::filesystem::create_directory(file); },
  };
  for (const auto& make : cases) {
    const LogCapture log;
    const TemporaryFolder folder;
    const auto file = folder.path() / "settings.db";
    make(file);
    SettingsStore(file).SetInt("n", 1);
    EXPECT_EQ(SettingsStore(file).GetInt("n"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.db.unreadable"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("is not a regular file")));
  }
}

// Rows as a damaged disk or another program could leave them, each value an SQL expression.
void MakeSettings(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& rows) {
  std::string sql = "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;";
  for (const auto& [key, value] : rows) sql += "INSERT INTO settings VALUES ('" + key + "', " + value + ");";
  MakeDatabase(file, sql.c_str());
}

// `stored` under `key` read in the range 0 to 100 with the fallback 7, after `first` has looked at it: the same
// twice, warned about once by its key unless it is `sound`, and the same again, without a word, from the disk.
template <class T>
void ExpectReadInRangeAndRepaired(const std::string& key, const char* stored, T expected, bool sound,
                                  T (SettingsStore::*read)(const std::string&, T, T, T),
                                  const std::function<void(const SettingsStore&)>& first = nullptr) {
  LogCapture log;
  const TemporaryFolder folder;
  const auto file = folder.path() / "settings.db";
  MakeSettings(file, {{key, stored}});
  {
    SettingsStore store(file);
    if (first) first(store);
    EXPECT_EQ((store.*read)(key, 7, 0, 100), expected);
    EXPECT_EQ((store.*read)(key, 7, 0, 100), expected) << "again";
    EXPECT_EQ((store.*read)("missing", 7, 0, 100), 7);
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), sound ? 0u : 1u);
    if (!sound) {
      EXPECT_THAT(log.Lines(LogLevel::Warning)[0], testing::HasSubstr("'" + key + "'"));
    }
  }
  log.Clear();
  EXPECT_EQ((SettingsStore(file).*read)(key, 7, 0, 100), expected) << "as repaired on the disk";
  EXPECT_THAT(log.Text(), testing::IsEmpty());
}

TEST(SettingsStore, ANumberOutsideItsRangeReadsAsTheNearestOneWithOneWarningAndIsRepaired) {
  struct Case {
    const char* stored;
    int asInt;    // GetInt, with 7 for a missing whole number
    int inRange;  // GetIntInRange(key, 7, 0, 100)
    bool sound;   // nothing to repair
  };
  const Case cases[] = {
      {"42", 42, 42, true},
      {"0", 0, 0, true},
      {"100", 100, 100, true},
      {"101", 101, 100, false},
      {"-1", -1, 0, false},
      {"-2147483648", INT_MIN, 0, false},
      {"2147483648", INT_MAX, 100, false},
      {"9223372036854775807", INT_MAX, 100, false},
      {"-9223372036854775808", INT_MIN, 0, false},
      {"4294967301", INT_MAX, 100, false},  // 2^32 + 5, whose low half alone reads 5
      {"'12 apples'", 7, 7, false},
      {"''", 7, 7, false},
      {"x'3132'", 7, 7, false},
      {"2.5", 7, 7, false},
      {"NULL", 7, 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ExpectReadInRangeAndRepaired("n", c.stored, c.inRange, c.sound, &SettingsStore::GetIntInRange,
                                 [&c](const SettingsStore& store) { EXPECT_EQ(store.GetInt("n", 7), c.asInt); });
  }
}

TEST(SettingsStore, ADecimalThatIsNoNumberInItsRangeReadsAsTheFallbackWithOneWarningAndIsRepaired) {
  struct Case {
    const char* stored;
    float inRange;  // GetFloatInRange(key, 7, 0, 100)
    bool sound;
  };
  const Case cases[] = {
      {"12.5", 12.5f, true}, {"0.0", 0, true},      {"100.0", 100, true}, {"42", 42, true},
      {"-5.0", 7, false},    {"-0.001", 7, false},  {"100.5", 7, false},  {"NULL", 7, false},  // how NaN lies
      {"9e999", 7, false},   {"-9e999", 7, false},  {"101", 7, false},    {"-1", 7, false},
      {"'12.5'", 7, false},  {"x'3132'", 7, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    ExpectReadInRangeAndRepaired("t", c.stored, c.inRange, c.sound, &SettingsStore::GetFloatInRange);
  }
}

TEST(SettingsStore, AValueTooLargeForAnySettingIsDroppedAndTheRestKept) {
  LogCapture log;
  const TemporaryFolder folder;
  const auto file = folder.path() / "settings.db";
  const auto sized = [](std::size_t bytes) { return "printf('%." + std::to_string(bytes) + "c', 'x')"; };
  std::vector<std::pair<std::string, std::string>> rows{{"big text", sized(5 << 20)},
                                                        {"big blob", "zeroblob(" + std::to_string(5 << 20) + ")"},
                                                        {"just over", sized(SettingsStore::ValueLimit + 1)},
                                                        {"just right", sized(SettingsStore::ValueLimit)}};
  for (int i = 0; i < 31; ++i) rows.push_back({"key " + std::to_string(i), std::to_string(i)});
  MakeSettings(file, rows);
  {
    SettingsStore store(file);
    for (int i = 0; i < 31; ++i) EXPECT_EQ(store.GetInt("key " + std::to_string(i), -1), i);
    EXPECT_EQ(store.GetString("just right").size(), SettingsStore::ValueLimit);
    for (const char* dropped : {"big text", "big blob", "just over"}) EXPECT_FALSE(store.HasKey(dropped)) << dropped;
    ASSERT_EQ(log.Errors().size(), 1u);
    for (const char* dropped : {"'big text'", "'big blob'", "'just over'"}) {
      EXPECT_THAT(log.Errors()[0], testing::HasSubstr(dropped));
    }
    EXPECT_THAT(log.Errors()[0], testing::Not(testing::HasSubstr("just right")));
    EXPECT_TRUE(store.Save());
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.db.unreadable"));
  log.Clear();
  const SettingsStore again(file);
  EXPECT_FALSE(again.HasKey("big text"));
  EXPECT_EQ(again.GetInt("key 30"), 30);
  EXPECT_THAT(log.Errors(), testing::IsEmpty()) << "deleted from the disk by the save";
}

TEST(SettingsStore, AValueTooLargeIsRefusedAndTheOldOneKept) {
  LogCapture log;
  const TemporaryFolder folder;
  const auto file = folder.path() / "settings.db";
  {
    SettingsStore store(file);
    EXPECT_TRUE(store.SetString("s", "old"));
    EXPECT_FALSE(store.SetString("s", std::string(SettingsStore::ValueLimit + 1, 'x')));
    EXPECT_FALSE(store.SetString("new", std::string(SettingsStore::ValueLimit + 1, 'x')));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("'s'"), testing::HasSubstr("'new'")));
    EXPECT_EQ(store.GetString("s"), "old");
    EXPECT_FALSE(store.HasKey("new"));
    EXPECT_TRUE(store.SetString("full", std::string(SettingsStore::ValueLimit, 'x')));
    EXPECT_TRUE(store.Save());
  }
  log.Clear();
  const SettingsStore again(file);
  EXPECT_EQ(again.GetString("s"), "old");
  EXPECT_EQ(again.GetString("full").size(), SettingsStore::ValueLimit);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(SettingsStore, TwoThreadsLoseNoWrite) {
  HeadlessHost host;
  const auto write = [&store = Settings()](std::string prefix) {
    for (int i = 0; i < 100; ++i) {
      store.SetInt(prefix + std::to_string(i), i);
      store.Save();
    }
  };
  std::thread worker(write, "a");
  write("b");
  worker.join();
  host.Restart();
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(Settings().HasKey("a" + std::to_string(i)) && Settings().HasKey("b" + std::to_string(i)));
  }
}

TEST(Config, TheEnvironmentBeatsTheUserFileWhichBeatsTheDefaults) {
  const LogCapture log;
  const TemporaryFolder folder;
  Files::WriteAtomically(folder.path() / "config.json", R"({"a.b": 2, "c": 2, "list": ["x", "y"], "bad": "hush"})");
  setenv("CONFIGTEST_A_B", "3", 1);
  const Engine engine({folder.path(), folder.path(), "CONFIGTEST", "", ""});
  AssetStore::Override("Config/Defaults.json", R"({"a.b": 1, "c": 1, "d": true})");

  EXPECT_EQ(Config::GetNumber("a.b"), 3);
  EXPECT_EQ(Config::GetNumber("c"), 2);
  EXPECT_TRUE(Config::GetBool("d"));
  EXPECT_THAT(Config::GetList("list"), testing::ElementsAre("x", "y"));
  EXPECT_EQ(Config::GetNumber("bad", 7), 7);
  EXPECT_THAT(log.Text(), testing::Not(testing::HasSubstr("hush")));
}

TEST(AssetStore, RefusesPathsThatLeaveTheAssetFolder) {
  HeadlessHost host;
  EXPECT_TRUE(TextAsset::Load("Config/Defaults"));
  EXPECT_FALSE(TextAsset::Load("Config/Absent"));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
  for (const char* path : {"../CMakeLists", "Config/../../CMakeLists", "/etc/hostname", "..\\CMakeLists"}) {
    host.log().Clear();
    EXPECT_FALSE(TextAsset::Load(path)) << path;
    EXPECT_EQ(host.log().Errors().size(), 1u) << path;
  }
}

}  // namespace
}  // namespace engine
