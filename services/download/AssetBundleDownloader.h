#pragma once
#include <array>
#include <memory>
#include <optional>
#include <queue>
#include <string>

#include "platform/core/Task.h"
#include "platform/sdk/bundles/BundleRequest.h"
#include "services/download/AssetBundleDownloadCommand.h"
#include "services/download/ICommandHandler.h"

namespace AssetBundles {

// Downloads bundles one at a time and answers every command, with nothing when it fails. Make it with
// std::make_shared: a download under way keeps it alive.
class AssetBundleDownloader : public ICommandHandler<AssetBundleDownloadCommand>,
                              public std::enable_shared_from_this<AssetBundleDownloader> {
 public:
  static constexpr int MAX_RETRY_COUNT = 3;
  static constexpr float RETRY_WAIT_PERIOD = 1.0f;
  static constexpr int MAX_SIMULTANEOUS_DOWNLOADS = 1;
  static constexpr engine::Hash128 DEFAULT_HASH{};
  static constexpr std::array<std::int64_t, 1> RETRY_ON_ERRORS{503};
  // Seconds of real time the storage has to name a bundle's address.
  static constexpr float RESOLVE_TIMEOUT = 15.0f;

  // Only in simulation do bundles come from the base address; otherwise the cloud storage says where they are.
  AssetBundleDownloader(std::string baseUri, bool isUseSimulation);

  void Handle(AssetBundleDownloadCommand cmd) override;

  // The address as far as it is known without the network, which is enough to find the bundle in the cache.
  std::string KnownAddress(const std::string& bundleName) const;

 private:
  struct Attempt {
    AssetBundleDownloadCommand cmd;
    int retryCount;
  };

  void enqueue(Attempt attempt);
  void startNext();
  static engine::Task download(std::shared_ptr<AssetBundleDownloader> self, Attempt attempt);
  // Leaves `address` empty when there is none.
  engine::Task resolveAddress(std::string bundleName, std::optional<std::string>& address) const;
  engine::BundleRequest makeRequest(const AssetBundleDownloadCommand& cmd, const std::string& address) const;
  // Logs what went wrong, if anything, and says whether another attempt is due.
  bool reviewResponse(const engine::BundleResponse& response, const std::string& address, int retryCount);

  std::string baseUri;
  int activeDownloads = 0;
  std::queue<Attempt> downloadQueue;
  bool cachingDisabled = false;
  bool _isUseSimulation;
};

}  // namespace AssetBundles
