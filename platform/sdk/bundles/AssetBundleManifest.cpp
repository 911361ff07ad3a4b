/*
 * Reads the manifest asset into a map that ignores letter case, and answers questions about
 * bundles from it. From returns a manifest only when its dependencies form no circle, so a caller
 * that follows them from bundle to bundle comes to an end.
 */
#include "platform/sdk/bundles/AssetBundleManifest.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::From(const AssetBundle& manifestBundle) {
  const auto asset = manifestBundle.LoadAsset("assetbundlemanifest");
  if (!asset) return nullptr;
  auto manifest = std::make_shared<AssetBundleManifest>();
  try {
    // Malformed JSON, a missing hash and a value of the wrong type all throw json::exception, so
    // one bad entry rejects the whole manifest.
    const json list = json::parse(asset->text);
    if (!list.is_object()) return nullptr;
    for (const auto& [name, entry] : list.items()) {
      const auto hash = Hash128::Parse(entry.at("hash").get<std::string>());
      if (!hash) return nullptr;
      manifest->bundles_[name] = {*hash, entry.value("dependencies", std::vector<std::string>())};
    }
  } catch (const json::exception&) {
    return nullptr;
  }
  return manifest->HasCircle() ? nullptr : manifest;
}

// Strikes out the bundles that wait for nothing until none is left, or only those that wait for each other.
bool AssetBundleManifest::HasCircle() const {
  // A dependency that is not listed is not in this copy either, so it holds nothing up. If a needs
  // b and b needs c, then c goes first, then b, then a, and the copy ends empty. A bundle that
  // names itself counts as a circle.
  BundleNameMap<Entry> waiting = bundles_;
  const auto isWaiting = [&](const std::string& name) { return waiting.contains(name); };
  const auto isFree = [&](const auto& bundle) { return std::ranges::none_of(bundle.second.dependencies, isWaiting); };
  while (std::erase_if(waiting, isFree) > 0) continue;
  return !waiting.empty();
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : bundles_) names.push_back(name);
  return names;
}

std::string AssetBundleManifest::GetListedName(const std::string& bundleName) const {
  const auto found = bundles_.find(bundleName);
  // The stored key carries the manifest's own letter case: with "Menu" listed, "menu" gives
  // "Menu".
  return found == bundles_.end() ? bundleName : found->first;
}

Hash128 AssetBundleManifest::GetAssetBundleHash(const std::string& bundleName) const {
  const auto found = bundles_.find(bundleName);
  return found == bundles_.end() ? Hash128() : found->second.hash;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundleName) const {
  const auto found = bundles_.find(bundleName);
  return found == bundles_.end() ? std::vector<std::string>() : found->second.dependencies;
}

}  // namespace engine
