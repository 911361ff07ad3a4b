#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "platform/render/Texture.h"

namespace Scenes::Wallpapers {

// Writes the four wallpapers of a bought pack into the photo album "Kivo", one after another, and tells the
// player how it went once the album has answered for all four.
//
// It runs on an object of its own that survives scene loads, since a screen's tasks stop with the screen and the
// player may close the shop at once; the object goes when the saving ends.
class WallpaperSaver : public engine::Component {
 public:
  static constexpr const char* ObjectName = "WallpaperSaver";

  static WallpaperSaver& Save(const std::string& packId);

  // The wallpapers the album has not answered for yet, never more than one pack's. Each keeps only its file's bytes:
  // the album decodes the picture for the write and frees it then, so one is whole in memory at a time.
  std::vector<std::shared_ptr<engine::Texture>> _texture;

  bool IsDone() const { return _done; }
  int Failures() const { return _failed; }

 private:
  engine::Task saveWallpapers(std::string packId);
  void saveWallpaperCallback(const std::string& error);
  void finish();

  int _requested = 0, _answered = 0, _failed = 0;
  bool _done = false;
};

}  // namespace Scenes::Wallpapers
