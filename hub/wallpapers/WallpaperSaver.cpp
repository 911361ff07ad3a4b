#include "hub/wallpapers/WallpaperSaver.h"

#include "framework/startup/C.h"
#include "hub/shop/ShopMessages.h"
#include "hub/wallpapers/PhotoAlbumAccess.h"
#include "platform/assets/AssetRequest.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"
#include "platform/device/PhotoAlbum.h"

namespace Scenes::Wallpapers {

using namespace engine;

WallpaperSaver& WallpaperSaver::Save(const std::string& packId) {
  GameObject& object = GameObject::Create(ObjectName);
  DontDestroyOnLoad(object);
  auto& saver = object.AddComponent<WallpaperSaver>();
  saver.StartCoroutine(saver.saveWallpapers(packId));
  return saver;
}

Task WallpaperSaver::saveWallpapers(std::string packId) {
  _texture.clear();
  const auto pack = C::ShopConfig::WallpaperPacks.find(packId);
  if (pack == C::ShopConfig::WallpaperPacks.end()) {
    Log::Error("there is no wallpaper pack '" + packId + "'");
    ++_failed;
  } else {
    for (const std::string& id : pack->second) {
      ++_requested;
      const std::string& path = C::ResourcePaths::Wallpapers.at(id);
      auto asset = co_await AssetRequest<TextAsset>(path);
      try {
        if (!asset) throw MissingReferenceError("there is no wallpaper at '" + path + "'");
        // Only the file's bytes are kept: the picture is decoded while the album writes it, and freed then.
        auto texture = Texture::Decode(std::move(asset->text), "the wallpaper " + id);
        _texture.push_back(texture);
        PhotoAlbum::SaveImage(*texture, C::GameplayConfig::WallpaperAlbumName, id + ".jpg",
                              {this, &WallpaperSaver::saveWallpaperCallback});
      } catch (const std::runtime_error& failure) {
        Log::Error(std::string("Cannot save the wallpaper ") + id + ": " + failure.what());
        saveWallpaperCallback(failure.what());
      }
    }
  }
  const auto allAnswered = [this] { return _answered == _requested; };
  co_await WaitUntil(allAnswered);
  finish();
}

void WallpaperSaver::saveWallpaperCallback(const std::string& error) {
  ++_answered;
  if (!error.empty()) ++_failed;
  // The album is done with every texture handed to it before this answer.
  _texture.clear();
}

void WallpaperSaver::finish() {
  _done = true;
  if (_failed == 0) {
    ShopMessages::ShowPurchased("Wallpapers have been saved to your photos. Enjoy!!!");
  } else {
    // The pack stays bought: it was paid for, and only the copy in the album is missing.
    ShowStepsRequired();
  }
  Destroy(&gameObject());
}

}  // namespace Scenes::Wallpapers
