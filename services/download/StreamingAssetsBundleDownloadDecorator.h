#pragma once
#include <memory>

#include "platform/sdk/bundles/AssetBundleManifest.h"
#include "services/download/AssetBundleDownloadCommand.h"
#include "services/download/ICommandHandler.h"

namespace AssetBundles {

enum class PrioritizationStrategy {
  PrioritizeRemote,           // a shipped bundle is used only when it has the hash asked for
  PrioritizeStreamingAssets,  // a shipped bundle is always used
};

// Serves the bundles shipped with the game, in the asset folder StreamingAssets/<platform>/ beside their own
// manifest, and passes every other command on.
class StreamingAssetsBundleDownloadDecorator : public ICommandHandler<AssetBundleDownloadCommand> {
 public:
  StreamingAssetsBundleDownloadDecorator(std::shared_ptr<ICommandHandler> decorated, PrioritizationStrategy strategy);

  // Null when the game ships none.
  const std::shared_ptr<engine::AssetBundleManifest>& GetManifest() const { return manifest; }
  void Handle(AssetBundleDownloadCommand cmd) override;

 private:
  std::shared_ptr<ICommandHandler> decorated;
  PrioritizationStrategy strategy;
  std::shared_ptr<engine::AssetBundleManifest> manifest;
};

}  // namespace AssetBundles
