/*
 * Common ground for the storage tests: a loopback server that plays the storage, a headless host
 * pointed at it, and helpers to publish bundles, await requests and count downloads. Manifests and
 * bundles come from the same builder, so a published hash matches the bytes that are served. After
 * each test the log is searched for the word that marks the bucket's name and the tokens.
 */
#pragma once
#include <gmock/gmock.h>

#include <map>
#include <nlohmann/json.hpp>

#include "platform/settings/Config.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/testing/LoopbackServer.h"
#include "services/download/AssetBundleManager.h"
#include "services/download/Utility.h"

namespace AssetBundles {

// A bundle is plain JSON here: the asset "data1" with the text "hello" gives
// {"assets":{"data1":"hello"}}.
inline std::string BundleWith(const std::string& asset, const std::string& text) {
  return nlohmann::json{{"assets", {{asset, text}}}}.dump();
}

// A cloud storage on the loopback. No test may find the bucket's name or a token in the log.
class StorageFixture : public testing::Test {
 protected:
  // Bundle names with their dependencies; each bundle holds its own name as the asset "data1".
  using BundleSet = std::map<std::string, std::vector<std::string>>;

  StorageFixture() { Configure(); }
  void TearDown() override { EXPECT_THAT(host.log().Text(), testing::Not(testing::HasSubstr("SECRET"))); }

  // Also called in the middle of a test to bring the network back.
  void Configure() {
    engine::Config::Set("device.network", "online");
    engine::Config::Set("storage.endpoint", server.Address());
    engine::Config::Set("storage.bucket", "SECRET-bucket");
  }

  // The manifest is stored under the platform's own name, so its path is PathOf(platform).
  std::string PathOf(const std::string& bundle) const { return "/SECRET-bucket/" + platform + "/" + bundle; }
  int Downloads(const std::string& bundle) const { return server.Count("GET " + PathOf(bundle)); }

  // The hash is taken over exactly the bytes that Publish serves for the name; change both
  // together. The list is itself the text of an asset, so it is JSON inside a JSON string.
  static std::string ManifestOf(const BundleSet& bundles) {
    auto list = nlohmann::json::object();
    for (const auto& [name, dependencies] : bundles) {
      list[name] = {{"hash", engine::Hash128::Of(BundleWith("data1", name)).ToString()},
                    {"dependencies", dependencies}};
    }
    return BundleWith("assetbundlemanifest", list.dump());
  }

  void Publish(const BundleSet& bundles) {
    server.Serve(PathOf(platform), ManifestOf(bundles));
    for (const auto& [name, dependencies] : bundles) server.Serve(PathOf(name), BundleWith("data1", name));
  }

  template <class T>
  T Await(const AsyncRequest<T>& request) {
    // If the host gives up waiting, this records a failure and the test goes on with whatever the
    // request holds.
    EXPECT_TRUE(host.PumpUntil([&] { return request.IsDone(); }));
    return request.Result();
  }

  bool AwaitLog(const std::string& fragment) {
    return host.PumpUntil([&] { return host.log().Text().find(fragment) != std::string::npos; });
  }

  // Declared before the host and so destroyed after it: the server still answers while the host
  // shuts down.
  engine::LoopbackServer server;
  engine::HeadlessHost host;
  const std::string platform = Utility::GetPlatformName();
};

}  // namespace AssetBundles
