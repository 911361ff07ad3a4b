#pragma once
#include <string>

namespace AssetBundles {

class Utility {
 public:
  static constexpr const char* AssetBundlesOutputPath = "AssetBundles";

  // Names both the folder of this platform's bundles and their manifest bundle.
  static std::string GetPlatformName();
};

}  // namespace AssetBundles
