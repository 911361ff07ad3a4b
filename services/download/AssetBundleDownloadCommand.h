#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Delegate.h"
#include "platform/sdk/bundles/AssetBundle.h"
#include "platform/sdk/net/Hash128.h"

namespace AssetBundles {

using BundlePtr = std::shared_ptr<engine::AssetBundle>;
// Receives null when the bundle could not be had.
using BundleCallback = engine::Delegate<BundlePtr>;

// With neither a hash nor a version the bundle is not cached.
struct AssetBundleDownloadCommand {
  std::string BundleName;
  engine::Hash128 Hash;
  std::uint32_t Version = 0;
  BundleCallback OnComplete;
};

}  // namespace AssetBundles
