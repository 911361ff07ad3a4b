#include "services/download/AssetBundleManager.h"

#include "platform/core/Engine.h"
#include "platform/sdk/EditorMode.h"
#include "platform/sdk/bundles/BundleCache.h"
#include "platform/sdk/net/Url.h"
#include "platform/sdk/storage/CloudStorage.h"
#include "platform/settings/SettingsStore.h"
#include "services/download/Utility.h"

namespace AssetBundles {
namespace {

using engine::BundleCache;
using engine::CloudStorage;
using engine::Log;

std::string PrintableList(const std::vector<std::string>& uris) {
  std::string list;
  for (const std::string& uri : uris) list += (list.empty() ? "" : ",") + CloudStorage::Printable(uri);
  return list;
}

}  // namespace

void AssetBundleManager::SetBaseUri(const std::vector<std::string>& uris) {
  if (baseUri.empty()) {
    Log::Info("Setting base uri to [" + PrintableList(uris) + "].");
  } else {
    Log::Warning("Overriding base uri from [" + PrintableList(baseUri) + "] to [" + PrintableList(uris) + "].");
  }
  baseUri.clear();
  for (const std::string& uri : uris) {
    baseUri.push_back(engine::Url::WithTrailingSlash(uri) + Utility::GetPlatformName() + "/");
  }
}

void AssetBundleManager::UseSimulatedUri() {
  _isUseSimulation = true;
  SetBaseUri("file://" + engine::Engine::Get().options().assetFolder.string() + "/../" +
             Utility::AssetBundlesOutputPath + "/");
}

void AssetBundleManager::Initialize(engine::Delegate<bool> onComplete) {
  if (baseUri.empty()) return Log::Error("You need to set the base uri before you can initialize.");
  const auto answer = [onComplete](const BundlePtr& bundle) { onComplete(bundle != nullptr); };
  if (!joinDownload(MANIFEST_DOWNLOAD_IN_PROGRESS_KEY, answer)) return;

  // Asking for a version that is not cached forces a download; the one before stays as the fallback.
  auto version = static_cast<std::uint32_t>(engine::Settings().GetInt(MANIFEST_PLAYERPREFS_KEY)) + 1;
  while (BundleCache::Holds(cachedManifestFile(version, 0))) ++version;
  PrimaryManifest = PrimaryManifestType::Remote;
  requestManifest(version, 0);
}

AsyncRequest<bool> AssetBundleManager::InitializeAsync() {
  AsyncRequest<bool> request;
  Initialize(request.Completion());
  if (baseUri.empty()) request.Completion()(false);  // or its waiter would wait for ever
  return request;
}

bool AssetBundleManager::joinDownload(const std::string& key, BundleCallback onComplete) {
  DownloadInProgressContainer& download = downloadsInProgress[key];
  download.OnComplete.Add(std::move(onComplete));
  return ++download.References == 1;
}

std::filesystem::path AssetBundleManager::cachedManifestFile(std::uint32_t version, std::size_t uriIndex) const {
  const AssetBundleDownloader downloader(baseUri.at(uriIndex), _isUseSimulation);
  return BundleCache::FileOf(downloader.KnownAddress(Utility::GetPlatformName()), version);
}

void AssetBundleManager::requestManifest(std::uint32_t version, std::size_t uriIndex) {
  handler = std::make_shared<AssetBundleDownloader>(baseUri.at(uriIndex), _isUseSimulation);
  if (!engine::IsEditorMode()) {
    handler = std::make_shared<StreamingAssetsBundleDownloadDecorator>(handler, defaultPrioritizationStrategy);
  }
  const std::string name = Utility::GetPlatformName();
  Log::Info("uri idx " + CloudStorage::Printable(baseUri[uriIndex]) + " bundle name " + name);
  const auto onAnswer = [=, this](BundlePtr bundle) { onManifestAnswer(std::move(bundle), version, uriIndex); };
  handler->Handle({.BundleName = name, .Hash = {}, .Version = version, .OnComplete = {this, onAnswer}});
}

bool AssetBundleManager::retryManifest(std::uint32_t version, std::size_t uriIndex) {
  if (version < 2) return false;
  if (uriIndex + 1 < baseUri.size()) {
    Log::Info("Unable to download manifest from [" + CloudStorage::Printable(baseUri[uriIndex]) + "], attempting [" +
              CloudStorage::Printable(baseUri[uriIndex + 1]) + "]");
    requestManifest(version, uriIndex + 1);
    return true;
  }
  if (PrimaryManifest == PrimaryManifestType::RemoteCached) return false;
  PrimaryManifest = PrimaryManifestType::RemoteCached;
  Log::Info("Unable to download manifest, attempting to use one previously downloaded (version [" +
            std::to_string(version - 1) + "]).");
  requestManifest(version - 1, uriIndex);
  return true;
}

void AssetBundleManager::onManifestAnswer(BundlePtr bundle, std::uint32_t version, std::size_t uriIndex) {
  const auto downloaded = bundle ? engine::AssetBundleManifest::From(*bundle) : nullptr;
  if (bundle && !downloaded) {
    Log::Error("The downloaded manifest is malformed.");
    BundleCache::Remove(cachedManifestFile(version, uriIndex));  // it must not become the next fallback
    bundle = nullptr;
  }
  if (!bundle && retryManifest(version, uriIndex)) return;

  if (bundle) {
    Manifest = downloaded;
    engine::Settings().SetInt(MANIFEST_PLAYERPREFS_KEY, static_cast<int>(version));
    engine::Settings().Save();
    BundleCache::RemoveOtherEditions(cachedManifestFile(version, uriIndex));
  } else {
    Log::Error("AssetBundleManifest not found.");
    const auto* shipped = dynamic_cast<StreamingAssetsBundleDownloadDecorator*>(handler.get());
    if (shipped && shipped->GetManifest()) {
      Manifest = shipped->GetManifest();
      PrimaryManifest = PrimaryManifestType::StreamingAssets;
      Log::Warning("Falling back to streaming assets for bundle information.");
    }
  }

  if (Manifest) {
    Initialized = true;
    mapHashedNames();
  } else {
    PrimaryManifest = PrimaryManifestType::None;
  }
  downloadsInProgress.extract(MANIFEST_DOWNLOAD_IN_PROGRESS_KEY).mapped().OnComplete.Raise(bundle);
  if (bundle) bundle->Unload(false);
}

void AssetBundleManager::mapHashedNames() {
  unhashedToHashedBundleNameMap.clear();
  for (const std::string& name : Manifest->GetAllAssetBundles()) {
    const std::size_t separator = name.rfind('_');
    if (separator != std::string::npos && engine::Hash128::Parse(name.substr(separator + 1))) {
      unhashedToHashedBundleNameMap[name.substr(0, separator)] = name;
    }
  }
}

void AssetBundleManager::GetBundle(std::string bundleName, BundleCallback onComplete,
                                   DownloadSettings downloadSettings) {
  if (!Initialized) {
    Log::Error("AssetBundleManager must be initialized before you can get a bundle.");
    return onComplete(nullptr);
  }
  if (useHash && unhashedToHashedBundleNameMap.contains(bundleName)) {
    bundleName = unhashedToHashedBundleNameMap.at(bundleName);
  }
  bundleName = Manifest->GetListedName(bundleName);  // a server does mind the letter case
  if (const auto active = activeBundles.find(bundleName); active != activeBundles.end()) {
    ++active->second.References;
    return onComplete(active->second.AssetBundle);
  }
  if (!joinDownload(bundleName, std::move(onComplete))) return;

  const bool useCache = downloadSettings == DownloadSettings::UseCacheIfAvailable;
  const AssetBundleDownloadCommand cmd{
      .BundleName = bundleName,
      .Hash = useCache ? Manifest->GetAssetBundleHash(bundleName) : engine::Hash128(),
      .Version = 0,
      .OnComplete = {this, [this, bundleName](const BundlePtr& bundle) { onDownloadComplete(bundleName, bundle); }}};
  const std::vector<std::string> dependencies = Manifest->GetDirectDependencies(bundleName);
  if (dependencies.empty()) return handler->Handle(cmd);

  downloadsInProgress.at(bundleName).PendingDependencies = dependencies.size();
  for (const std::string& dependency : dependencies) {
    GetBundle(dependency, {this, [this, cmd](const BundlePtr& bundle) { onDependencyAnswer(cmd, bundle); }});
  }
}

AsyncRequest<BundlePtr> AssetBundleManager::GetBundleAsync(const std::string& bundleName) {
  AsyncRequest<BundlePtr> request;
  GetBundle(bundleName, request.Completion());
  return request;
}

void AssetBundleManager::onDependencyAnswer(const AssetBundleDownloadCommand& cmd, const BundlePtr& dependency) {
  DownloadInProgressContainer& download = downloadsInProgress.at(cmd.BundleName);
  if (dependency) {
    download.Dependencies.push_back(dependency->name());
  } else {
    download.HasFailedDependency = true;
  }
  if (--download.PendingDependencies > 0) return;
  if (!download.HasFailedDependency) return handler->Handle(cmd);
  Log::Error("The bundle [" + cmd.BundleName + "] cannot be used without its dependencies.");
  onDownloadComplete(cmd.BundleName, nullptr);
}

void AssetBundleManager::onDownloadComplete(const std::string& bundleName, const BundlePtr& bundle) {
  const DownloadInProgressContainer download = std::move(downloadsInProgress.extract(bundleName).mapped());
  if (bundle) {
    activeBundles[bundleName] = {bundle, download.References, download.Dependencies};
  } else {
    // Nothing is remembered of a failure, so that a later request tries again.
    for (const std::string& dependency : download.Dependencies) UnloadBundle(dependency);
  }
  download.OnComplete.Raise(bundle);
}

void AssetBundleManager::UnloadBundle(const BundlePtr& bundle) {
  if (bundle) UnloadBundle(bundle->name());
}

void AssetBundleManager::UnloadBundle(std::string bundleName, bool force) {
  const auto active = activeBundles.find(bundleName);
  if (active == activeBundles.end() || (--active->second.References > 0 && !force)) return;
  const AssetBundleContainer released = std::move(activeBundles.extract(active).mapped());
  released.AssetBundle->Unload(false);
  for (const std::string& dependency : released.Dependencies) UnloadBundle(dependency, force);
}

void AssetBundleManager::Dispose() {
  for (const auto& [name, active] : activeBundles) active.AssetBundle->Unload(true);
  activeBundles.clear();
}

}  // namespace AssetBundles
