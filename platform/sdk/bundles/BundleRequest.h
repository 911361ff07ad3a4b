#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdk/bundles/AssetBundle.h"
#include "platform/sdk/net/BackgroundJob.h"
#include "platform/sdk/net/Hash128.h"

namespace engine {

struct BundleRequest {
  std::string name;
  std::string url;                  // http, https or file
  Hash128 expectedHash;             // when valid, a file with another hash is an error, cached or not
  std::filesystem::path cacheFile;  // from BundleCache; empty to leave the cache out
};

struct BundleResponse {
  std::shared_ptr<AssetBundle> bundle;  // null with no error: what arrived is not a bundle
  std::int64_t responseCode = 0;
  bool isHttpError = false;
  std::string error;
};

BackgroundJob<BundleResponse> SendBundleRequest(BundleRequest request);

}  // namespace engine
