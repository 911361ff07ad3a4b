#include "platform/settings/SettingsStore.h"

#include <gmock/gmock.h>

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
