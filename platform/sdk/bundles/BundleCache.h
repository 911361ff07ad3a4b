#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/sdk/net/Hash128.h"

namespace engine {

// Downloaded bundles, in bundle_cache/<hash of the address>/ of the data folder. The address is taken without
// its query, so a renewed token still finds the same files.
class BundleCache {
 public:
  // The file of one edition of a bundle, whether or not it has been downloaded.
  static std::filesystem::path FileOf(const std::string& url, std::uint32_t version);
  static std::filesystem::path FileOf(const std::string& url, const Hash128& hash);

  static bool Holds(const std::filesystem::path& file);
  static void Remove(const std::filesystem::path& file);
  static void RemoveOtherEditions(const std::filesystem::path& file);
};

}  // namespace engine
