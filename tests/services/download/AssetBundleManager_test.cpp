/*
 * Checks how the bundle manager finds its manifest, loads bundles with their dependencies, counts
 * their users and falls back when the storage fails. A manager has to be given a base address and
 * initialized before it can hand out bundles. Manifests that proved good outlive the manager that
 * fetched them, so several tests start one manager after another on the same host. The last test
 * goes through the helper component, which queues requests until there is a network.
 */
#include "services/download/AssetBundleManager.h"

#include "platform/core/GameObject.h"
#include "platform/settings/SettingsStore.h"
#include "services/download/AssetBundleHelper.h"
#include "tests/services/download/StorageFixture.h"

namespace AssetBundles {
namespace {

using Source = AssetBundleManager::PrimaryManifestType;

class Bundles : public StorageFixture {
 protected:
  // Each call builds a fresh manager and then destroys the one before, so whatever the new one
  // knows of earlier runs comes from storage and not from memory.
  bool StartManager() {
    manager = std::make_unique<AssetBundleManager>();
    manager->SetBaseUri("nothing");
    return Await(manager->InitializeAsync());
  }
  BundlePtr Get(const std::string& name) { return Await(manager->GetBundleAsync(name)); }

  std::unique_ptr<AssetBundleManager> manager;
};

// The name is taken by value because the coroutine outlives the caller's temporary string. The
// manager and the bundle are references and must live until the coroutine has ended.
engine::Task InitializeThenGet(AssetBundleManager& manager, std::string name, BundlePtr& bundle) {
  co_await manager.InitializeAsync();
  const auto request = manager.GetBundleAsync(name);
  co_await request;
  bundle = request.Result();
}

TEST_F(Bundles, TasksShareOneManifestFetch) {
  Publish({{"a", {}}});
  AssetBundleManager abm;
  // Without a base address both calls fail instead of waiting, and each logs one error.
  EXPECT_FALSE(Await(abm.InitializeAsync()));
  EXPECT_FALSE(Await(abm.GetBundleAsync("a")));
  EXPECT_EQ(host.log().Errors().size(), 2u);

  abm.SetBaseUri("nothing");
  auto& runner = engine::GameObject::Create("Runner").AddComponent<engine::Component>();
  BundlePtr first, second;
  runner.StartCoroutine(InitializeThenGet(abm, "a", first));
  // Both coroutines initialize the same manager at the same time, and the names differ only in
  // case. They must get the same bundle, with one download for the manifest and one for "a", 2 in
  // all.
  runner.StartCoroutine(InitializeThenGet(abm, "A", second));
  ASSERT_TRUE(host.PumpUntil([&] { return first && second; }));
  EXPECT_EQ(first, second);
  EXPECT_EQ(Downloads(platform) + Downloads("a"), 2);
}

TEST_F(Bundles, DependenciesLoadFirstAndGoWithTheirLastUser) {
  Publish({{"a", {"base"}}, {"b", {"base"}}, {"base", {}}});
  ASSERT_TRUE(StartManager());
  const BundlePtr a = Get("a");
  const auto requests = server.Requests();
  // The dependency has to be asked for before the bundle that needs it.
  EXPECT_LT(std::ranges::find(requests, "GET " + PathOf("base")), std::ranges::find(requests, "GET " + PathOf("a")));
  const BundlePtr b = Get("b"), base = Get("base");
  ASSERT_TRUE(a && b && base);
  EXPECT_EQ(Downloads("base"), 1);

  // "base" has three users: the direct request, "a" and "b". Unloading it first takes away only
  // the direct use, so it must still be loaded at the start of each round and go only with "b".
  for (const BundlePtr& bundle : {base, a, b}) {
    EXPECT_TRUE(base->isLoaded());
    manager->UnloadBundle(bundle);
  }
  EXPECT_FALSE(base->isLoaded() || a->isLoaded() || b->isLoaded());
}

TEST_F(Bundles, AFailureHoldsNothingAndIsNotRemembered) {
  Publish({{"a", {"good", "flaky"}}, {"good", {}}, {"flaky", {}}});
  // The first answer makes loading "a" fail after its dependency "good" may already be held; the
  // second lets a later attempt succeed.
  server.Serve(PathOf("flaky"), {{.status = 500}, {BundleWith("data1", "flaky")}});
  ASSERT_TRUE(StartManager());
  const BundlePtr good = Get("good");
  EXPECT_FALSE(Get("a"));
  // One unload must be enough to free "good". It would stay loaded if the failed "a" had kept its
  // hold on it.
  manager->UnloadBundle(good);
  EXPECT_FALSE(good->isLoaded());
  EXPECT_TRUE(Get("a"));
}

TEST_F(Bundles, TheLastGoodManifestStandsInForOneThatFails) {
  Publish({{"old", {}}});
  ASSERT_TRUE(StartManager());
  Publish({{"new", {}}});
  ASSERT_TRUE(StartManager());
  EXPECT_EQ(manager->PrimaryManifest, Source::Remote);

  // The failures are a server error, a manifest whose bundles depend on each other in a circle (x
  // needs y, and y needs X, the same name in another case), and one whose entry is a number
  // instead of an object.
  const engine::LoopbackServer::Reply failures[] = {
      {.status = 500}, {ManifestOf({{"x", {"y"}}, {"y", {"X"}}})}, {BundleWith("assetbundlemanifest", "{\"x\":1}")}};
  for (const auto& failure : failures) {
    server.Serve(PathOf(platform), std::deque{failure});
    ASSERT_TRUE(StartManager());
    EXPECT_EQ(manager->PrimaryManifest, Source::RemoteCached);
    EXPECT_THAT(manager->Manifest->GetAllAssetBundles(), testing::ElementsAre("new"));
    // Two good manifests have been taken, so the version is 2; the failures must not raise it.
    EXPECT_EQ(engine::Settings().GetInt("__abm_manifest_version__"), 2);
  }
}

TEST_F(Bundles, WithoutAnyManifestTheShippedBundlesServe) {
  EXPECT_FALSE(StartManager());
  EXPECT_EQ(manager->PrimaryManifest, Source::None);

  const std::string folder = "StreamingAssets/" + platform + "/";
  // The shipped bundle carries a hash of 32 digits in its name. With useHash set, the plain name
  // "a" must still find it.
  const std::string hashedName = "a_" + std::string(32, 'f');
  engine::AssetStore::Override(folder + platform, ManifestOf({{hashedName, {}}}));
  engine::AssetStore::Override(folder + hashedName, BundleWith("data1", hashedName));
  // Initialization still reports failure, although the shipped manifest was found and is in use.
  EXPECT_FALSE(StartManager());
  EXPECT_EQ(manager->PrimaryManifest, Source::StreamingAssets);
  manager->useHash = true;
  EXPECT_TRUE(Get("a"));
}

TEST_F(Bundles, AnAnswerAfterTheManagersEndIsDropped) {
  ASSERT_FALSE(StartManager());
  const auto request = manager->InitializeAsync();
  manager.reset();
  // The first start has already logged a 404. Clearing the log makes sure that the one awaited
  // below belongs to the request whose manager is gone.
  host.log().Clear();
  ASSERT_TRUE(AwaitLog("[404]"));
  EXPECT_FALSE(request.IsDone());
}

TEST_F(Bundles, TheHelperWaitsForTheNetworkAndGivesEachAnswerToItsAsker) {
  Publish({{"a", {}}, {"b", {}}});
  auto& helper = engine::GameObject::Create("Helper").AddComponent<Utils::AssetBundleHelper>();
  std::vector<std::string> answers;
  const auto ask = [&](const std::string& name) {
    // The name is copied into the callback, which runs after this function has returned.
    helper.GetBundle(name, [&answers, name](BundlePtr bundle) { answers.push_back(name + "=" + bundle->name()); });
  };
  engine::Config::Set("device.network", "offline");
  ask("a");
  // A second passes offline, and the helper must hold the request back without trying the server.
  host.Advance(1);
  EXPECT_THAT(server.Requests(), testing::IsEmpty());

  // This sets the network to online again, which releases the waiting request.
  Configure();
  for (const char* name : {"absent", "a", "b"}) ask(name);
  ASSERT_TRUE(host.PumpUntil([&] { return answers.size() == 3; }));
  // Four requests give three answers: the first "a" was asked for offline, and the callback for
  // "absent" is never called. The rest come in the order they were asked.
  EXPECT_THAT(answers, testing::ElementsAre("a=a", "a=a", "b=b"));
}

}  // namespace
}  // namespace AssetBundles
