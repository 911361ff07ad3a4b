#pragma once
#include <any>
#include <memory>
#include <string>

#include "platform/assets/Templates.h"
#include "platform/core/GameObject.h"

namespace QPool {

// Assets by path through a cache, and copies of templates through their pools.
class Assets {
 public:
  // A shared_ptr from `T::Load(path)`, or for T = GameObject a handle to the registered template. Null when there
  // is none, which is remembered too. Throws InvalidCastError when the path was first loaded as another type.
  template <class T>
  static auto GetAsset(const std::string& assetName) {
    using Reference = decltype(load<T>(assetName));
    const std::any* entry = findCached(assetName);
    if (!entry) {
      const Reference loaded = load<T>(assetName);
      entry = &cache(assetName, loaded ? std::any(loaded) : std::any());
    }
    if (!entry->has_value()) return Reference();
    if (const auto* asset = std::any_cast<Reference>(entry)) return *asset;
    throw engine::InvalidCastError("the asset '" + assetName + "' was loaded as another type");
  }

  // Throws MissingReferenceError when there is no such template.
  template <class T = engine::GameObject>
  requires std::is_same_v<T, engine::GameObject>
  static T& Instantiate(const std::string& assetName) { return Clone(*GetAsset<T>(assetName)); }

  // From the template's pool when it carries a Poolable. The caller places the copy.
  static engine::GameObject& Clone(engine::GameObject& obj);
  // A component is always copied anew, with its whole object.
  template <class T>
  requires std::is_base_of_v<engine::Component, T>
  static T& Clone(const T& obj) { return engine::Instantiate(obj); }

  // An object carrying a Poolable goes back to its pool. Null is ignored.
  static void Destroy(engine::Object* obj);
  // Never pooled.
  static void Destroy(engine::Object* obj, float delay) { engine::Destroy(obj, delay); }

  // Assets that nothing else holds are freed.
  static void ClearAllCacheAssets();

 private:
  template <class T>
  static auto load(const std::string& assetName) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
      return engine::Handle<T>(engine::Templates::Find(assetName));
    } else {
      return T::Load(assetName);
    }
  }
  static const std::any* findCached(const std::string& assetName);
  static const std::any& cache(const std::string& assetName, std::any asset);
};

}  // namespace QPool
