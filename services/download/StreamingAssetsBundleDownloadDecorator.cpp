#include "services/download/StreamingAssetsBundleDownloadDecorator.h"

#include "platform/assets/AssetStore.h"
#include "platform/core/Log.h"
#include "services/download/Utility.h"

namespace AssetBundles {
namespace {

BundlePtr LoadShipped(const std::string& bundleName) {
  const auto bytes = engine::AssetStore::Read("StreamingAssets/" + Utility::GetPlatformName() + "/" + bundleName);
  return bytes ? engine::AssetBundle::Parse(bundleName, *bytes) : nullptr;
}

}  // namespace

StreamingAssetsBundleDownloadDecorator::StreamingAssetsBundleDownloadDecorator(
    std::shared_ptr<ICommandHandler> decorated, PrioritizationStrategy strategy)
    : decorated(std::move(decorated)), strategy(strategy) {
  if (const BundlePtr bundle = LoadShipped(Utility::GetPlatformName())) {
    manifest = engine::AssetBundleManifest::From(*bundle);
  }
  if (manifest) return;
  engine::Log::Info(
      "Unable to retrieve manifest file from StreamingAssets, disabling StreamingAssetsBundleDownloadDecorator.");
}

void StreamingAssetsBundleDownloadDecorator::Handle(AssetBundleDownloadCommand cmd) {
  const engine::Hash128 shipped = manifest ? manifest->GetAssetBundleHash(cmd.BundleName) : engine::Hash128();
  if (shipped.isValid() && (shipped == cmd.Hash || strategy == PrioritizationStrategy::PrioritizeStreamingAssets)) {
    if (const BundlePtr bundle = LoadShipped(cmd.BundleName)) return cmd.OnComplete(bundle);
  }
  decorated->Handle(std::move(cmd));
}

}  // namespace AssetBundles
