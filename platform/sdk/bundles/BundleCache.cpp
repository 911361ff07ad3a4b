/*
 * Gives each bundle address a folder and each version or hash a file in it, so the editions of one
 * bundle lie side by side and the old ones can be cleared around the one to keep.
 */
#include "platform/sdk/bundles/BundleCache.h"

#include "platform/core/Engine.h"
#include "platform/sdk/net/Url.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const std::string& url) {
  return Engine::Get().options().dataFolder / "bundle_cache" / Hash128::Of(Url::WithoutSecrets(url)).ToString();
}

}  // namespace

fs::path BundleCache::FileOf(const std::string& url, std::uint32_t version) {
  return FolderOf(url) / std::to_string(version);
}

fs::path BundleCache::FileOf(const std::string& url, const Hash128& hash) { return FolderOf(url) / hash.ToString(); }

bool BundleCache::Holds(const fs::path& file) {
  // A path that cannot be examined counts as not held, with no exception.
  std::error_code ignored;
  return fs::is_regular_file(file, ignored);
}

void BundleCache::Remove(const fs::path& file) {
  std::error_code ignored;
  fs::remove(file, ignored);
}

void BundleCache::RemoveOtherEditions(const fs::path& file) {
  std::error_code error;
  // A folder that is missing or unreadable sets the error and ends the loop quietly.
  for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path() != file) Remove(entry->path());
  }
}

}  // namespace engine
