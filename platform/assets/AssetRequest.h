#pragma once
#include <memory>
#include <string>

#include "platform/core/Task.h"

namespace engine {

// Loads an asset on the next frame: `auto table = co_await AssetRequest<TextAsset>("Data/Sticker");`
template <class Asset>
class AssetRequest : public NextFrame {
 public:
  explicit AssetRequest(std::string path) : path_(std::move(path)) {}
  std::shared_ptr<Asset> await_resume() const { return Asset::Load(path_); }

 private:
  std::string path_;
};

}  // namespace engine
