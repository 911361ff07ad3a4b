/*
 * Turns a location into a storage path and the web address of the object, and asks the server
 * where that address leads. Bucket locations get their address from the endpoint setting, while
 * http addresses keep their own. A reference that cannot be given an address has an empty url,
 * which ResolveDownloadUrl reports as a failed response without sending a request.
 */
#include "platform/sdk/storage/CloudStorage.h"

#include "platform/files/Files.h"
#include "platform/sdk/net/Url.h"
#include "platform/settings/Config.h"

namespace engine {
namespace {

constexpr std::string_view BucketScheme = "gs://";

// What follows the host of an address.
std::string PathOf(const std::string& address) {
  const std::size_t slash = address.find('/', address.find("://") + 3);
  return slash == std::string::npos ? std::string() : address.substr(slash + 1);
}

std::string BucketOf(std::string_view address) {
  if (address.starts_with(BucketScheme)) address.remove_prefix(BucketScheme.size());
  return std::string(address.substr(0, address.find('/')));
}

StorageReference InBucket(const std::string& bucket, const std::string& path) {
  const std::string endpoint = Config::GetString("storage.endpoint");
  if (endpoint.empty() || !Files::StaysInside(bucket) || !Files::StaysInside(path)) return {path, ""};
  return {path, Url::WithTrailingSlash(endpoint) + Url::EscapePath(bucket + "/" + path)};
}

}  // namespace

std::string CloudStorage::DefaultBucket() { return BucketOf(Config::GetString("storage.bucket")); }

StorageReference CloudStorage::GetReference(const std::string& location) {
  // The path is cut from the address without its secrets, since it goes on to name the downloaded
  // file; the url keeps them for the request.
  if (Url::IsHttp(location)) return {PathOf(Url::WithoutSecrets(location)), location};
  if (location.starts_with(BucketScheme)) return InBucket(BucketOf(location), PathOf(location));
  return InBucket(DefaultBucket(), location);
}

BackgroundJob<HttpResponse> CloudStorage::ResolveDownloadUrl(const StorageReference& reference) {
  HttpRequest request;
  request.url = reference.url;
  request.headersOnly = true;
  return BackgroundJob<HttpResponse>([request](std::stop_token stop) {
    // Checked inside the job, so the caller receives this failure in the same way as a network
    // error.
    if (!request.url.empty()) return SendHttpRequest(request, std::move(stop));
    HttpResponse failure;
    failure.error = "No storage is set up for this location";
    return failure;
  });
}

std::string CloudStorage::Printable(const std::string& address) {
  constexpr std::string_view Mask = "<bucket>";
  std::string text = Url::WithoutSecrets(address);
  const std::string bucket = DefaultBucket();
  // An empty name is found at every position, so the loop below would insert masks without end.
  if (bucket.empty()) return text;
  // The search goes on behind the mask. A bucket named "bucket" would otherwise be found again
  // inside the mask itself, for ever.
  for (std::size_t at = text.find(bucket); at != std::string::npos; at = text.find(bucket, at + Mask.size())) {
    text.replace(at, bucket.size(), Mask);
  }
  return text;
}

}  // namespace engine
