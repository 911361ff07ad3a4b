/*
 * Gets a flat set of values from a cache file or, when that holds nothing fresh for this source,
 * from the source itself: an asset, a file or an http address. The constructor reads the asset,
 * the cache path and the time in advance, and Run works from those copies. Values read from the
 * source are written back to the cache for later fetches.
 */
#include "platform/sdk/remoteconfig/RemoteFetch.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/assets/AssetStore.h"
#include "platform/core/Engine.h"
#include "platform/core/LocalClock.h"
#include "platform/files/Files.h"
#include "platform/sdk/net/Hash128.h"
#include "platform/sdk/net/Http.h"
#include "platform/sdk/net/Url.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr int TooManyRequests = 429;
constexpr std::size_t MaxSourceBytes = 1 << 20;
constexpr std::chrono::seconds MaxThrottle = std::chrono::days(1);

// An http address would also pass for a relative path, so it is ruled out first.
bool IsAsset(const std::string& source) { return !Url::IsHttp(source) && std::filesystem::path(source).is_relative(); }

// Strings are taken without their quotes, while numbers and booleans keep their JSON spelling: 5
// becomes "5" and true becomes "true". Nulls, arrays and nested objects are left out.
RemoteFetch::Values ToValues(const json& object) {
  RemoteFetch::Values values;
  for (const auto& [key, value] : object.items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number() || value.is_boolean()) values[key] = value.dump();
  }
  return values;
}

RemoteFetch::Result Parse(const std::optional<std::string>& text) {
  RemoteFetch::Result result;
  // With exceptions turned off, bad or missing text gives a discarded value, which is not an
  // object and so ends in the error branch.
  const json object = json::parse(text.value_or(""), nullptr, false);
  if (object.is_object()) {
    result.values = ToValues(object);
  } else {
    result.error = text ? "The source is not a JSON object" : "The source cannot be read";
  }
  return result;
}

}  // namespace

RemoteFetch::RemoteFetch(std::string source, DateTime::Duration cacheExpiry)
    : source_(std::move(source)),
      cacheFile_(Engine::Get().options().dataFolder / "remote_config_cache.json"),
      cacheExpiry_(cacheExpiry),
      now_(LocalClock::UtcNow()) {
  if (IsAsset(source_)) asset_ = AssetStore::Read(source_);
}

RemoteFetch::Result RemoteFetch::Run(const std::stop_token& stop) const {
  Result result;
  result.values = ReadCache();
  if (result.values) return result;
  result = ReadSource(stop);
  if (result.values) Guarded("Caching the remote configuration", [&] { WriteCache(*result.values); });
  return result;
}

RemoteFetch::Result RemoteFetch::ReadSource(const std::stop_token& stop) const {
  if (IsAsset(source_)) return Parse(asset_);
  if (!Url::IsHttp(source_)) return Parse(Files::TryRead(source_, MaxSourceBytes));

  HttpRequest request;
  request.url = source_;
  request.maxBytes = MaxSourceBytes;
  const HttpResponse response = SendHttpRequest(request, stop);
  if (response.error.empty()) return Parse(response.body);
  Result failure;
  failure.error = response.error;
  // Looked at only after an error: an answer that arrived without one is used even if a stop was
  // requested meanwhile.
  failure.cancelled = stop.stop_requested();
  if (response.code == TooManyRequests) {
    // The wait counts from when this fetch was made and is held between nothing and one day:
    // 172800 seconds become 86400, and a negative wait becomes 0.
    failure.throttledUntil = now_ + std::clamp(response.retryAfter, std::chrono::seconds(0), MaxThrottle);
  }
  return failure;
}

std::optional<RemoteFetch::Values> RemoteFetch::ReadCache() const {
  // A missing file is parsed as empty text, which throws just as a damaged file, an absent field
  // or a field of the wrong type does, so one handler covers them all.
  try {
    const json cache = json::parse(Files::TryRead(cacheFile_, Files::StoredFileLimit).value_or(""));
    // With an expiry of 60 minutes, an answer 59 minutes old is fresh and one exactly 60 minutes
    // old is not. An expiry of zero therefore always leads to a fetch.
    const auto age = now_ - DateTime::FromTicks(cache.at("fetched_at").get<std::int64_t>());
    // A negative age means the clock was set back, which must not keep old values alive.
    const bool isFresh = age >= age.zero() && age < cacheExpiry_;
    // The hash ties the cache to its source, so a changed setting does not get the values of the
    // previous one.
    if (isFresh && cache.at("source") == Hash128::Of(source_).ToString()) return cache.at("values").get<Values>();
  } catch (const json::exception&) {
    // A missing or damaged cache costs no more than a fetch.
  }
  return std::nullopt;
}

void RemoteFetch::WriteCache(const Values& values) const {
  // The source is kept as a hash because its address may carry a token.
  const json cache{{"source", Hash128::Of(source_).ToString()}, {"fetched_at", now_.ticks()}, {"values", values}};
  Files::WriteAtomically(cacheFile_, cache.dump());
}

}  // namespace engine
