#pragma once
#include "platform/core/Component.h"

namespace AssetBundles {

// Hosts the downloader's tasks, so that they go on across scene loads.
class AssetBundleDownloaderRunner : public engine::Component {
 public:
  // Created when missing.
  static AssetBundleDownloaderRunner& Instance();

 protected:
  void Awake() override;
};

}  // namespace AssetBundles
