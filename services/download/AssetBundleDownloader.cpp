/*
 * Fetches asset bundles by name, a limited number at a time. Handle queues a command, and
 * startNext takes it when a slot is free and runs download as a coroutine. That resolves an
 * address, sends the request, and either queues the command again for a retry or calls OnComplete
 * and starts the next. The coroutines share the queue, the slot count and the cache switch without
 * a lock, so they all have to run on one thread.
 */
#include "services/download/AssetBundleDownloader.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/files/Files.h"
#include "platform/sdk/bundles/BundleCache.h"
#include "platform/sdk/net/Url.h"
#include "platform/sdk/storage/CloudStorage.h"
#include "platform/settings/SettingsStore.h"
#include "services/download/AssetBundleDownloaderRunner.h"
#include "services/download/Utility.h"

namespace AssetBundles {
namespace {

using engine::BundleCache;
using engine::CloudStorage;
using engine::Log;

std::string AddressKey(const std::string& bundleName) { return "asset_bundle_cache_key" + bundleName; }

std::string CacheState(const std::filesystem::path& file) { return BundleCache::Holds(file) ? "cached" : "uncached"; }

void LogUnresolved(const std::string& bundleName, const std::string& reason) {
  Log::Error("======= ERROR =========");
  Log::Error("The bundle [" + bundleName + "] has no address: " + reason);
}

}  // namespace

AssetBundleDownloader::AssetBundleDownloader(std::string baseUri, bool isUseSimulation)
    : baseUri(engine::Url::WithTrailingSlash(std::move(baseUri))), _isUseSimulation(isUseSimulation) {}

void AssetBundleDownloader::Handle(AssetBundleDownloadCommand cmd) { enqueue({std::move(cmd), 0}); }

// Outside simulation this is the address the last lookup stored, or the text "nothing" when there
// is none.
std::string AssetBundleDownloader::KnownAddress(const std::string& bundleName) const {
  return _isUseSimulation ? baseUri + bundleName : engine::Settings().GetString(AddressKey(bundleName), "nothing");
}

void AssetBundleDownloader::enqueue(Attempt attempt) {
  downloadQueue.push(std::move(attempt));
  startNext();
}

// Starts one download at most. That is enough, because a call follows either one new entry or one
// freed slot.
void AssetBundleDownloader::startNext() {
  if (activeDownloads >= MAX_SIMULTANEOUS_DOWNLOADS || downloadQueue.empty()) return;
  Attempt next = std::move(downloadQueue.front());
  downloadQueue.pop();
  // Counted before the start, so the coroutine's own decrement cannot come first.
  ++activeDownloads;
  // shared_from_this requires the downloader to be owned by a shared_ptr; otherwise it throws.
  AssetBundleDownloaderRunner::Instance().StartCoroutine(download(shared_from_this(), std::move(next)));
}

// The self pointer keeps the downloader alive while the coroutine is suspended.
engine::Task AssetBundleDownloader::download(std::shared_ptr<AssetBundleDownloader> self, Attempt attempt) {
  std::optional<std::string> address;
  co_await self->resolveAddress(attempt.cmd.BundleName, address);

  engine::BundleResponse response;
  if (address) {
    const auto request = engine::SendBundleRequest(self->makeRequest(attempt.cmd, *address));
    do {
      co_await engine::NextFrame();
    } while (!request.isDone());
    response = request.result();
  }

  if (address && self->reviewResponse(response, CloudStorage::Printable(*address), attempt.retryCount)) {
    // The slot is given up before the wait, and startNext counts it again. The retry joins the
    // back of the queue and resolves its address anew.
    --self->activeDownloads;
    co_await engine::WaitForSeconds(RETRY_WAIT_PERIOD);
    ++attempt.retryCount;
    self->enqueue(std::move(attempt));
    co_return;
  }
  // Without an address the response is still the default one. The slot is freed only afterwards,
  // so a Handle call made inside the callback still finds it taken.
  engine::Guarded("Bundle callback", [&] { attempt.cmd.OnComplete(response.bundle); });
  --self->activeDownloads;
  self->startNext();
}

// An address left empty means failure. It refers to a local of download, which outlives this task
// because download awaits it.
engine::Task AssetBundleDownloader::resolveAddress(std::string bundleName, std::optional<std::string>& address) const {
  if (!engine::Files::StaysInside(bundleName)) {
    LogUnresolved(bundleName, "its name leaves the bundles' folder");
    co_return;
  }
  if (_isUseSimulation || !engine::Application::IsInternetReachable()) {
    address = KnownAddress(bundleName);
    co_return;
  }

  const auto lookup =
      CloudStorage::ResolveDownloadUrl(CloudStorage::GetReference(Utility::GetPlatformName() + "/" + bundleName));
  const engine::Ticks deadline = engine::Time::Now(engine::Clock::Real) + engine::ToTicks(RESOLVE_TIMEOUT);
  do {
    co_await engine::NextFrame();
  } while (!lookup.isDone() && engine::Time::Now(engine::Clock::Real) < deadline);

  // Completion is tested again, not the clock, so an answer arriving in the last frame still
  // counts.
  if (!lookup.isDone()) {
    LogUnresolved(bundleName, "the storage did not answer in time");
  } else if (lookup.result().isNetworkError()) {
    LogUnresolved(bundleName, lookup.result().error);
  } else {
    // An HTTP refusal also yields an address, so the bundle request is still sent and its own
    // result decides.
    address = lookup.result().finalUrl;
    // The cache is found by the stored address, so a refusal must not replace the one the storage named before.
    if (lookup.result().isHttpError() && engine::Settings().HasKey(AddressKey(bundleName))) co_return;
    // Only the stripped address is stored; this attempt goes on with the full one.
    engine::Settings().SetString(AddressKey(bundleName), engine::Url::WithoutSecrets(*address));
    engine::Settings().Save();
  }
}

engine::BundleRequest AssetBundleDownloader::makeRequest(const AssetBundleDownloadCommand& cmd,
                                                         const std::string& address) const {
  engine::BundleRequest request{.name = cmd.BundleName, .url = address, .expectedHash = cmd.Hash, .cacheFile = {}};
  const std::string shown = CloudStorage::Printable(address);
  // A hash outranks a version: with both set, the version plays no part in the cache file. Version
  // 3 with the default hash is cached by version; version 0 with it leaves cacheFile empty.
  if (cachingDisabled || (cmd.Version == 0 && cmd.Hash == DEFAULT_HASH)) {
    Log::Info("GetAssetBundle [" + shown + "].");
  } else if (cmd.Hash == DEFAULT_HASH) {
    request.cacheFile = BundleCache::FileOf(address, cmd.Version);
    Log::Info("GetAssetBundle [" + CacheState(request.cacheFile) + "] v[" + std::to_string(cmd.Version) + "] [" +
              shown + "].");
  } else {
    request.cacheFile = BundleCache::FileOf(address, cmd.Hash);
    Log::Info("GetAssetBundle [" + CacheState(request.cacheFile) + "] [" + shown + "] [" + cmd.Hash.ToString() + "].");
  }
  return request;
}

// Logs a failure and returns true when the download should be tried again.
bool AssetBundleDownloader::reviewResponse(const engine::BundleResponse& response, const std::string& address,
                                           int retryCount) {
  if (response.bundle) return false;
  // The count is 0 on the first try, so a limit of 2 would allow three tries in all.
  const bool mayRetry = retryCount < MAX_RETRY_COUNT;
  const std::string failure = "Error downloading [" + address + "]: ";

  if (response.isHttpError) {
    Log::Error(failure + "[" + std::to_string(response.responseCode) + "] [" + response.error + "]");
    if (!mayRetry || std::ranges::count(RETRY_ON_ERRORS, response.responseCode) == 0) return false;
    Log::Warning("Retrying [" + address + "] in [" + std::to_string(static_cast<int>(RETRY_WAIT_PERIOD)) +
                 "] seconds...");
    return true;
  }
  // An error with a text that is not an HTTP error is final at once, whatever retries remain.
  if (!response.error.empty() || !mayRetry) {
    Log::Error(failure + "[" + (response.error.empty() ? "Not an asset bundle" : response.error) + "]");
    return false;
  }
  Log::Warning("There was no error downloading [" + address +
               "] but the bundle is null.  Assuming there's something wrong with the cache folder, retrying with "
               "cache disabled now and for future requests...");
  // Affects makeRequest for every later bundle, not just this one; nothing here turns it back.
  cachingDisabled = true;
  return true;
}

}  // namespace AssetBundles
