/*
 * Runs the bundle downloader against a storage server on the loopback and checks its cache,
 * redirects, hash check, retries, time limit, simulation mode and behaviour on quitting. A request
 * goes in through Handle together with a completion, and the tests pump the host until that
 * completion is filled. The server's request counts tell an answer from the network apart from one
 * out of the cache.
 */
#include "services/download/AssetBundleDownloader.h"

#include "platform/files/Files.h"
#include "platform/sdk/bundles/BundleCache.h"
#include "platform/settings/SettingsStore.h"
#include "tests/services/download/StorageFixture.h"

namespace AssetBundles {
namespace {

using engine::Hash128;
using engine::LogLevel;

class Downloader : public StorageFixture {
 protected:
  // Returns at once with a request that is still open; Handle gets only the completion that
  // belongs to it. Without an expected hash the default one is passed.
  AsyncRequest<BundlePtr> Request(const std::string& name, Hash128 expected = {}) {
    AsyncRequest<BundlePtr> request;
    downloader->Handle({name, expected, 0, request.Completion()});
    return request;
  }

  // Lets the wait before each retry pass.
  BundlePtr AwaitRetries(const AsyncRequest<BundlePtr>& request) {
    const auto retries = [&] { return host.log().Lines(LogLevel::Warning).size(); };
    // Each warning in the log stands for one failed pass that now waits for its retry. Counting
    // starts from the warnings already there, so those of earlier requests in the same test are
    // not taken for new ones. After each new warning four steps of 250 ms let one second go by. If
    // neither a warning nor the end comes, the loop breaks and the check below reports it.
    for (std::size_t waited = retries(); !request.IsDone(); ++waited) {
      if (!host.PumpUntil([&] { return request.IsDone() || retries() > waited; })) break;
      host.Step(4, std::chrono::milliseconds(250));
    }
    EXPECT_TRUE(request.IsDone());
    return request.Result();
  }

  const std::string bytes = BundleWith("data1", "hello");
  const Hash128 hash = Hash128::Of(bytes);
  std::shared_ptr<AssetBundleDownloader> downloader = std::make_shared<AssetBundleDownloader>("nothing", false);
};

TEST_F(Downloader, TheCacheOutlastsTheTokenAndTheNetwork) {
  server.Serve("/signed", bytes);
  // Both rounds redirect to the same object under a different token. The second must follow the
  // redirect, find the bundle cached under the address without its query, and not download it
  // again, hence the counts 1 and 0.
  for (const std::string token : {"SECRET1", "SECRET2"}) {
    server.Serve(PathOf("a"), {{.status = 302, .header = "Location: /signed?token=" + token}});
    ASSERT_TRUE(Await(Request("a", hash)));
  }
  EXPECT_EQ(server.Count("GET /signed?token=SECRET1"), 1);
  EXPECT_EQ(server.Count("GET /signed?token=SECRET2"), 0);
  // The remembered address has no token. It is what leads to the cached file when the redirect
  // cannot be asked for.
  EXPECT_EQ(engine::Settings().GetString("asset_bundle_cache_keya"), server.Address("/signed"));
  EXPECT_TRUE(host.log().Contains(
      LogLevel::Info, "GetAssetBundle [cached] [" + server.Address("/signed") + "] [" + hash.ToString() + "]."));

  // Offline, "a" is found through its remembered address while "never-seen" has none and fails.
  // The unchanged request list shows that neither tried the server.
  engine::Config::Set("device.network", "offline");
  const auto before = server.Requests();
  const BundlePtr offline = Await(Request("a", hash));
  ASSERT_TRUE(offline);
  EXPECT_EQ(offline->LoadAsset("data1")->text, "hello");
  EXPECT_FALSE(Await(Request("never-seen", hash)));
  EXPECT_EQ(server.Requests(), before);
}

TEST_F(Downloader, AStorageErrorDoesNotCostTheWayToTheCachedBundle) {
  server.Serve("/signed", bytes);
  server.Serve(PathOf("a"), {{.status = 302, .header = "Location: /signed"}});
  ASSERT_TRUE(Await(Request("a", hash)));
  // The failing answer comes before any redirect. The address remembered from the first download
  // must survive it, or the offline request below would have no way to the cached file.
  server.Serve(PathOf("a"), {{.status = 500}});
  Await(Request("a", hash));

  engine::Config::Set("device.network", "offline");
  EXPECT_TRUE(Await(Request("a", hash)));
}

TEST_F(Downloader, OnlyABundleWithTheExpectedHashIsUsed) {
  // Nothing redirects here, so the cache file goes by the bundle's own address and the expected
  // hash.
  const auto cached = engine::BundleCache::FileOf(server.Address(PathOf("a")), hash);
  const std::string forged = BundleWith("data1", "forged");
  // Replies are given out in order and the last one repeats. The first request gets the forged
  // bundle, which must be neither returned nor stored; the later ones get the true bytes.
  server.Serve(PathOf("a"), {{forged}, {bytes}});
  EXPECT_FALSE(Await(Request("a", hash)));
  EXPECT_FALSE(std::filesystem::exists(cached));
  ASSERT_TRUE(Await(Request("a", hash)));

  // The cache file now has the right name but the wrong content. The hash must therefore be
  // checked on reading from the cache too, and the bundle fetched afresh.
  engine::Files::WriteAtomically(cached, forged);
  const BundlePtr bundle = Await(Request("a", hash));
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->LoadAsset("data1")->text, "hello");
}

TEST_F(Downloader, RetriesStopAtThree) {
  server.Serve(PathOf("recovers"), {{.status = 503}, {.status = 503}, {bytes}});
  server.Serve(PathOf("busy"), {{.status = 503}});
  server.Serve(PathOf("garbage"), "not a bundle");
  // The last number counts downloads, the first try included. A missing bundle is given up after
  // 1, "recovers" succeeds on its third try, and the other two stop after 1 try and 3 retries,
  // which makes 4. Content that is no bundle is retried just like a busy server.
  const std::tuple<const char*, bool, int> cases[] = {
      {"absent", false, 1}, {"recovers", true, 3}, {"busy", false, 4}, {"garbage", false, 4}};
  for (const auto& [name, arrives, downloads] : cases) {
    EXPECT_EQ(AwaitRetries(Request(name)) != nullptr, arrives) << name;
    EXPECT_EQ(Downloads(name), downloads) << name;
  }
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "/absent]: [404] ["));

  // The garbage turned the cache off, but not the check of the hash.
  EXPECT_FALSE(Await(Request("recovers", Hash128::Of("other"))));
  EXPECT_TRUE(Await(Request("recovers", hash)));
  // Even the bundle whose hash was right has not been stored.
  EXPECT_FALSE(std::filesystem::exists(host.dataFolder() / "bundle_cache"));
}

TEST_F(Downloader, AnAddressThatNeverResolvesTimesOutAndFreesTheQueue) {
  server.Serve(PathOf("stuck"), {{.stallAfter = 0}});
  server.Serve(PathOf("next"), bytes);
  // The stalled reply keeps its thread busy for good, so the host must not wait for other threads.
  host.SetWaitsForOtherThreads(false);
  const auto stuck = Request("stuck");
  const auto next = Request("next");
  ASSERT_TRUE(host.PumpUntil([&] { return !server.Requests().empty(); }));
  // One second short of the limit the first request is still open, and the single request at the
  // server shows that the second waits its turn behind it.
  host.Advance(AssetBundleDownloader::RESOLVE_TIMEOUT - 1);
  EXPECT_FALSE(stuck.IsDone());
  EXPECT_EQ(server.Requests().size(), 1u);

  // This brings the total to 0.1 seconds past the limit. The stuck request must end without a
  // bundle, and only then can the next one start.
  host.Advance(1.1);
  EXPECT_TRUE(stuck.IsDone() && !stuck.Result());
  EXPECT_TRUE(Await(next));
}

TEST_F(Downloader, SimulationReadsFilesFromItsFolderOnly) {
  std::filesystem::create_directory(host.dataFolder() / "bundles");
  // The file outside the folder exists and is a valid bundle, so the refusal below can only come
  // from its path.
  for (const char* file : {"bundles/a", "outside"}) engine::Files::WriteAtomically(host.dataFolder() / file, bytes);
  downloader = std::make_shared<AssetBundleDownloader>("file://" + (host.dataFolder() / "bundles").string(), true);
  EXPECT_FALSE(Await(Request("../outside")));
  EXPECT_TRUE(Await(Request("a")));
  EXPECT_THAT(server.Requests(), testing::IsEmpty());
}

TEST_F(Downloader, QuittingDropsTheDownloadsUnderWay) {
  server.Serve(PathOf("a"), {{.body = bytes, .stallAfter = 3}});
  const auto running = Request("a", hash);
  Request("queued");
  ASSERT_TRUE(host.PumpUntil([&] { return Downloads("a") == 1; }));
  // The test gives up its own pointer and keeps a weak one. If the running or the queued download
  // still held the downloader after the restart, the weak pointer would not expire.
  const std::weak_ptr watched = std::exchange(downloader, nullptr);
  host.Restart();
  EXPECT_TRUE(watched.expired());
  // A dropped download is not completed as a failure; its request simply stays open.
  EXPECT_FALSE(running.IsDone());
}

}  // namespace
}  // namespace AssetBundles
