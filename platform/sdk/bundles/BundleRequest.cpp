/*
 * Loads a bundle on a background job, first from the cache file and then from its address, and
 * keeps a good download for the next time. Both sources pass the same hash check and the same
 * parser. Whatever std::exception the work throws comes back as the response's error.
 */
#include "platform/sdk/bundles/BundleRequest.h"

#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/sdk/bundles/BundleCache.h"
#include "platform/sdk/net/Http.h"
#include "platform/sdk/net/Url.h"

namespace engine {
namespace {

bool HasExpectedHash(const BundleRequest& request, std::string_view bytes) {
  return !request.expectedHash.isValid() || Hash128::Of(bytes) == request.expectedHash;
}

std::shared_ptr<AssetBundle> ReadCache(const BundleRequest& request) {
  const auto bytes = request.cacheFile.empty() ? std::nullopt : Files::TryRead(request.cacheFile);
  if (!bytes) return nullptr;
  auto bundle = HasExpectedHash(request, *bytes) ? AssetBundle::Parse(request.name, *bytes) : nullptr;
  // A cached file that fails the hash check or does not parse is deleted, so the next request does
  // not meet it again. The caller sees only a miss and goes on to fetch the bundle.
  if (!bundle) BundleCache::Remove(request.cacheFile);
  return bundle;
}

HttpResponse Get(const std::string& url, const std::stop_token& stop) {
  if (!url.starts_with(Url::FileScheme)) {
    HttpRequest request;
    request.url = url;
    return SendHttpRequest(request, stop);
  }
  // A file leaves the code at 0 even when it was read, so Load has to judge by the error text and
  // not by the code.
  HttpResponse response;
  auto bytes = Files::TryRead(url.substr(Url::FileScheme.size()));
  if (!bytes) response.error = "The file cannot be read";
  response.body = std::move(bytes).value_or("");
  return response;
}

BundleResponse Load(const BundleRequest& request, const std::stop_token& stop) {
  if (auto cached = ReadCache(request)) return {std::move(cached), 0, false, ""};

  const HttpResponse response = Get(request.url, stop);
  if (!response.error.empty()) return {nullptr, response.code, response.isHttpError(), response.error};
  if (!HasExpectedHash(request, response.body)) return {nullptr, response.code, false, "The hash does not match"};

  auto bundle = AssetBundle::Parse(request.name, response.body);
  // Only bytes that passed the hash check and parsed are written to the cache.
  if (bundle && !request.cacheFile.empty()) {
    Guarded("Caching a bundle", [&] {
      std::filesystem::create_directories(request.cacheFile.parent_path());
      Files::WriteAtomically(request.cacheFile, response.body);
    });
  }
  return {std::move(bundle), response.code, false, ""};
}

}  // namespace

BackgroundJob<BundleResponse> SendBundleRequest(BundleRequest request) {
  // The job owns the request, since the parameter is gone once this function returns.
  return BackgroundJob<BundleResponse>([request = std::move(request)](std::stop_token stop) -> BundleResponse {
    try {
      return Load(request, stop);
    } catch (const std::exception& error) {
      return {nullptr, 0, false, error.what()};
    }
  });
}

}  // namespace engine
