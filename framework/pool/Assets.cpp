/*
 * Holds the cache behind GetAsset and decides whether copies go through a pool or are created and
 * destroyed directly.
 */
#include "framework/pool/Assets.h"

#include <unordered_map>

#include "framework/pool/Poolable.h"
#include "platform/core/Shared.h"

namespace QPool {
namespace {

struct AssetCache {
  std::unordered_map<std::string, std::any> _resourceCache;
};

auto& Entries() { return engine::Shared<AssetCache>()._resourceCache; }

}  // namespace

// A null pointer means the name was not asked for yet; an entry with an empty value is a
// remembered miss.
const std::any* Assets::findCached(const std::string& assetName) {
  const auto found = Entries().find(assetName);
  return found == Entries().end() ? nullptr : &found->second;
}

const std::any& Assets::cache(const std::string& assetName, std::any asset) {
  // The reference stays valid as the map grows, since unordered_map does not move its elements,
  // but not beyond ClearAllCacheAssets.
  return Entries()[assetName] = std::move(asset);
}

void Assets::ClearAllCacheAssets() { Entries().clear(); }

engine::GameObject& Assets::Clone(engine::GameObject& obj) {
  Poolable* poolable = obj.GetComponent<Poolable>();
  return poolable ? poolable->GetPooledInstance<engine::GameObject>() : engine::Instantiate(obj);
}

void Assets::Destroy(engine::Object* obj) {
  // Anything that is not a GameObject, such as a component, gives null here and takes the plain
  // Destroy below.
  const auto* object = dynamic_cast<engine::GameObject*>(obj);
  if (Poolable* poolable = object ? object->GetComponent<Poolable>() : nullptr) return poolable->ReturnToPool();
  engine::Destroy(obj);
}

}  // namespace QPool
