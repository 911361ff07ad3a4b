#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/TextAsset.h"
#include "platform/sdk/bundles/BundleNameMap.h"

namespace engine {

// An archive of text assets. The file is JSON: {"assets": {"<asset name>": "<text>"}}.
class AssetBundle {
 public:
  // Null when the bytes are not a bundle. Safe on any thread.
  static std::shared_ptr<AssetBundle> Parse(std::string name, std::string_view bytes);

  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  // Null when there is no such asset or the bundle has been unloaded.
  std::shared_ptr<TextAsset> LoadAsset(const std::string& assetName) const;
  // With `unloadLoadedObjects` the assets already handed out are emptied too.
  void Unload(bool unloadLoadedObjects);

 private:
  std::string name_;
  BundleNameMap<std::shared_ptr<TextAsset>> assets_;
  bool loaded_ = true;
};

}  // namespace engine
