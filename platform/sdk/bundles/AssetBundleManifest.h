#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/bundles/AssetBundle.h"
#include "platform/sdk/net/Hash128.h"

namespace engine {

// The list of a set of bundles: the asset "assetbundlemanifest" of the set's manifest bundle, with the text
//   {"<bundle name>": {"hash": "<Hash128 of the bundle's file>", "dependencies": ["<bundle name>"]}}
class AssetBundleManifest {
 public:
  // Null when the asset is missing or malformed, or when bundles depend on each other in a circle.
  static std::shared_ptr<AssetBundleManifest> From(const AssetBundle& manifestBundle);

  std::vector<std::string> GetAllAssetBundles() const;
  // A bundle that is not listed keeps its name and has no hash and no dependencies.
  std::string GetListedName(const std::string& bundleName) const;
  Hash128 GetAssetBundleHash(const std::string& bundleName) const;
  std::vector<std::string> GetDirectDependencies(const std::string& bundleName) const;

 private:
  struct Entry {
    Hash128 hash;
    std::vector<std::string> dependencies;
  };
  bool HasCircle() const;

  BundleNameMap<Entry> bundles_;
};

}  // namespace engine
