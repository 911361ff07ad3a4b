#include "platform/settings/SettingsStore.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <thread>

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

TEST(SettingsStore, APipeAFolderOrAHugeFileInItsPlaceIsSetAside) {
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
      {"is not a regular file", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"is not a regular file", [](const auto& file) { std::filesystem::create_directory(file); }},
      {"is larger than 4 MiB",
       [](const auto& file) {
         MakeDatabase(file, "CREATE TABLE settings (key TEXT PRIMARY KEY, value)");
         std::filesystem::resize_file(file, Files::StoredFileLimit + 1);
       }},
  };
  for (const auto& [reason, make] : cases) {
    SCOPED_TRACE(reason);
    const LogCapture log;
    const TemporaryFolder folder;
    const auto file = folder.path() / "settings.db";
    make(file);
    SettingsStore(file).SetInt("n", 1);
    EXPECT_EQ(SettingsStore(file).GetInt("n"), 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.db.unreadable"));
    EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr(reason)));
  }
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
