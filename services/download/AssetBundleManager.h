#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "services/download/AssetBundleDownloader.h"
#include "services/download/AsyncRequest.h"
#include "services/download/StreamingAssetsBundleDownloadDecorator.h"

namespace AssetBundles {

// Loads the manifest, then hands out bundles by name: dependencies first, and one loaded bundle shared by all
// who ask, until the last of them has unloaded it. It is an Object so that answers arriving after its end are
// dropped.
class AssetBundleManager : public engine::Object {
 public:
  enum class PrimaryManifestType { None, Remote, RemoteCached, StreamingAssets };
  enum class DownloadSettings { UseCacheIfAvailable, DoNotUseCache };
  using PrioritizationStrategy = AssetBundles::PrioritizationStrategy;

  static constexpr const char* MANIFEST_DOWNLOAD_IN_PROGRESS_KEY = "__manifest__";
  static constexpr const char* MANIFEST_PLAYERPREFS_KEY = "__abm_manifest_version__";

  bool Initialized = false;
  std::shared_ptr<engine::AssetBundleManifest> Manifest;
  PrimaryManifestType PrimaryManifest = PrimaryManifestType::None;
  // For bundles published as "<name>_<hash>": they are still asked for by the plain name.
  bool useHash = false;
  PrioritizationStrategy defaultPrioritizationStrategy = PrioritizationStrategy::PrioritizeRemote;

  void SetBaseUri(const std::string& uri) { SetBaseUri(std::vector{uri}); }
  void SetBaseUri(const std::vector<std::string>& uris);
  // Takes the bundles from the folder AssetBundles/ beside the asset folder.
  void UseSimulatedUri();

  // Answers false when no manifest could be downloaded, even if the shipped one makes the manager usable.
  // Without a base address it logs an error and never answers.
  void Initialize(engine::Delegate<bool> onComplete);
  AsyncRequest<bool> InitializeAsync();

  void GetBundle(std::string bundleName, BundleCallback onComplete,
                 DownloadSettings downloadSettings = DownloadSettings::UseCacheIfAvailable);
  AsyncRequest<BundlePtr> GetBundleAsync(const std::string& bundleName);

  void UnloadBundle(const BundlePtr& bundle);
  // With `force`, however many still use it.
  void UnloadBundle(std::string bundleName, bool force = false);
  void Dispose();

 private:
  struct AssetBundleContainer {
    BundlePtr AssetBundle;
    int References;
    std::vector<std::string> Dependencies;
  };
  struct DownloadInProgressContainer {
    int References = 0;
    engine::Event<BundlePtr> OnComplete;
    std::size_t PendingDependencies = 0;
    bool HasFailedDependency = false;
    std::vector<std::string> Dependencies;  // those that have arrived, each holding a reference for this bundle
  };

  // True for the first to ask, who must start the download.
  bool joinDownload(const std::string& key, BundleCallback onComplete);
  void requestManifest(std::uint32_t version, std::size_t uriIndex);
  void onManifestAnswer(BundlePtr bundle, std::uint32_t version, std::size_t uriIndex);
  bool retryManifest(std::uint32_t version, std::size_t uriIndex);
  std::filesystem::path cachedManifestFile(std::uint32_t version, std::size_t uriIndex) const;
  void mapHashedNames();
  void onDependencyAnswer(const AssetBundleDownloadCommand& cmd, const BundlePtr& dependency);
  void onDownloadComplete(const std::string& bundleName, const BundlePtr& bundle);

  std::vector<std::string> baseUri;
  std::shared_ptr<ICommandHandler<AssetBundleDownloadCommand>> handler;
  engine::BundleNameMap<AssetBundleContainer> activeBundles;
  engine::BundleNameMap<DownloadInProgressContainer> downloadsInProgress;
  engine::BundleNameMap<std::string> unhashedToHashedBundleNameMap;
  bool _isUseSimulation = false;
};

}  // namespace AssetBundles
