#pragma once
#include <memory>
#include <string>

#include "platform/assets/AssetStore.h"

namespace engine {

// A file's raw content: a JSON table, a text, or an encoded picture to be decoded on demand.
struct TextAsset {
  std::string text;

  static std::shared_ptr<TextAsset> Load(const std::string& path) {
    auto bytes = AssetStore::ReadAny(path, {".json", ".txt", ".bytes", ".jpg", ".png"});
    return bytes ? std::make_shared<TextAsset>(TextAsset{std::move(*bytes)}) : nullptr;
  }
};

}  // namespace engine
