#pragma once
#include <memory>
#include <stop_token>
#include <string>

#include "platform/core/Component.h"
#include "services/download/AssetBundleManager.h"

namespace Utils {

// A developer's probe of the cloud storage: it fetches a test bundle or a single file and logs what arrived.
class FirebaseStorageHelper : public engine::Component {
 public:
  // Init takes it from the setting "storage.bucket".
  std::string myStorageBucket;
  // Cancels the file downloads under way; a fresh one takes its place after each download.
  std::stop_source _cancellationTokenSource;

  void Init();
  // Saves the object under downloads/ in the data folder. Start the task on this component.
  engine::Task DownloadToFile(std::string storageLocation);

 protected:
  void Awake() override;

 private:
  void onInitialized(bool success);
  void onTestBundle(AssetBundles::BundlePtr bundle);

  bool _operationInProgress = false;
  std::unique_ptr<AssetBundles::AssetBundleManager> abm;
};

}  // namespace Utils
