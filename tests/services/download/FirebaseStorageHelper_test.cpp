/*
 * Checks how the storage helper turns a location into a server path and a file below the downloads
 * folder, and what it logs on the way. The downloads run as coroutines on the helper component,
 * and the tests read the outcome from the log and the folder. Whatever fails or is cancelled must
 * leave earlier files as they were.
 */
#include "services/download/FirebaseStorageHelper.h"

#include "platform/core/GameObject.h"
#include "platform/files/Files.h"
#include "tests/services/download/StorageFixture.h"

namespace Utils {
namespace {

using engine::LogLevel;
using testing::IsSupersetOf;

class Storage : public AssetBundles::StorageFixture {
 protected:
  // Waits until the coroutine has ended, whether it succeeded or not; a failed download does not
  // fail the test here.
  void Download(const std::string& location) {
    const engine::TaskHandle task = helper.StartCoroutine(helper.DownloadToFile(location));
    ASSERT_TRUE(host.PumpUntil([&] { return !task.IsRunning(); }));
  }

  // The base fixture, and with it the host, is complete before these members are built, so the
  // component and the data folder can be used here.
  FirebaseStorageHelper& helper = engine::GameObject::Create("Storage").AddComponent<FirebaseStorageHelper>();
  const std::filesystem::path downloads = host.dataFolder() / "downloads";
};

TEST_F(Storage, InitLogsTheTestBundle) {
  Publish({{"data", {}}});
  helper.Init();
  EXPECT_TRUE(AwaitLog("Content data"));
}

TEST_F(Storage, EveryFormOfLocationLandsInTheDownloadsFolder) {
  // Each case gives the location, the path the server sees and the resulting file. A plain path
  // goes to the configured bucket, with the space encoded for the server only. A gs location names
  // its own bucket, which does not become a folder. A full address keeps its whole path but loses
  // its query.
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"news/a b.txt", "/SECRET-bucket/news/a%20b.txt", "news/a b.txt"},
      {"gs://other/b.txt", "/other/b.txt", "b.txt"},
      {server.Address("/SECRET-bucket/c.txt?token=SECRET"), "/SECRET-bucket/c.txt", "SECRET-bucket/c.txt"},
  };
  for (const auto& [location, served, file] : cases) {
    server.Serve(served, "hello");
    Download(location);
    EXPECT_EQ(engine::Files::TryRead(downloads / file), "hello") << location;
  }
  EXPECT_THAT(host.log().Lines(LogLevel::Info),
              IsSupersetOf({"Downloading b.txt: 5 out of 5", "File Size 5 bytes\n", "FILE CONTENTS hello"}));
}

TEST_F(Storage, AMissingObjectIsReportedAndLeavesNoFile) {
  Download("absent.txt");
  EXPECT_THAT(host.log().Errors(), IsSupersetOf({"HTTP Result Code: 404", "Recoverable: False"}));
  // The folder itself is not created until there is something to store.
  EXPECT_FALSE(std::filesystem::exists(downloads));
}

TEST_F(Storage, AFileThatCannotBeWrittenIsReportedWithoutTheBucket) {
  server.Serve("/SECRET-bucket/a.txt", "hello");
  // A directory already has the name of the file, so the download succeeds but the write cannot.
  std::filesystem::create_directories(downloads / "SECRET-bucket/a.txt");
  Download(server.Address("/SECRET-bucket/a.txt"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "downloads/<bucket>/a.txt"));
}

TEST_F(Storage, ReportsProgressAndACancelledDownloadLeavesTheOldFile) {
  // The three replies serve the three downloads in turn; the second sends 400 of its 1000 bytes
  // and then hangs.
  server.Serve("/SECRET-bucket/a.txt", {{"old"}, {.body = std::string(1000, 'x'), .stallAfter = 400}, {"new"}});
  Download("a.txt");
  // Started directly, because Download would wait for an end that comes only with the cancelling.
  helper.StartCoroutine(helper.DownloadToFile("a.txt"));
  ASSERT_TRUE(AwaitLog("Downloading a.txt: 400 out of 1000"));
  helper._cancellationTokenSource.request_stop();
  ASSERT_TRUE(AwaitLog("cancelled"));
  EXPECT_EQ(engine::Files::Read(downloads / "a.txt"), "old");

  // The stop requested for the last download must not carry over to this one.
  Download("a.txt");
  EXPECT_EQ(engine::Files::Read(downloads / "a.txt"), "new");
}

TEST_F(Storage, ALocationOutsideTheDownloadsFolderIsRefused) {
  const std::string target = (host.dataFolder() / "settings.db").string();
  // The first two locations lead from the downloads folder to a file one level above it. The
  // others try an absolute path, a file address, a parent step behind a bucket name, and server
  // addresses whose path climbs or starts with a second slash.
  const std::string locations[] = {
      "../settings.db",        "a/../../settings.db",       target, "file://" + target, "gs://other/../settings.db",
      server.Address("/../x"), server.Address("/" + target)};
  for (const std::string& location : locations) {
    host.log().Clear();
    Download(location);
    EXPECT_TRUE(host.log().Contains(LogLevel::Error, "leaves the downloads folder")) << location;
  }
  // The location is refused before anything is requested.
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

}  // namespace
}  // namespace Utils
