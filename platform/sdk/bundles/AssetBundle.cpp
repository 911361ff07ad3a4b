/*
 * Turns JSON text into a set of shared text assets, hands them out by name, and on unloading drops
 * them or also empties them for whoever still holds one.
 */
#include "platform/sdk/bundles/AssetBundle.h"

#include <nlohmann/json.hpp>

namespace engine {

std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string name, std::string_view bytes) {
  // With exceptions off, bad JSON gives a discarded value, whose find returns end(), so it takes
  // the same null return as a missing "assets".
  const auto file = nlohmann::json::parse(bytes, nullptr, false);
  const auto assets = file.find("assets");
  if (assets == file.end() || !assets->is_object()) return nullptr;
  auto bundle = std::make_shared<AssetBundle>();
  bundle->name_ = std::move(name);
  for (const auto& [assetName, text] : assets->items()) {
    if (!text.is_string()) return nullptr;
    // Names that differ only in letter case share one entry, and the last one read wins.
    bundle->assets_[assetName] = std::make_shared<TextAsset>(TextAsset{text.get<std::string>()});
  }
  return bundle;
}

std::shared_ptr<TextAsset> AssetBundle::LoadAsset(const std::string& assetName) const {
  const auto found = assets_.find(assetName);
  return found == assets_.end() ? nullptr : found->second;
}

void AssetBundle::Unload(bool unloadLoadedObjects) {
  if (unloadLoadedObjects) {
    // Swapping with a temporary gives up the text's memory, which clear() need not do.
    for (const auto& [assetName, asset] : assets_) std::string().swap(asset->text);
  }
  assets_.clear();
  loaded_ = false;
}

}  // namespace engine
