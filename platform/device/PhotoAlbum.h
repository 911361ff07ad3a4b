#pragma once
#include <string>

#include "platform/core/Delegate.h"

namespace engine {

class Texture;

// Albums are folders in the device's pictures folder.
class PhotoAlbum {
 public:
  enum class Permission { Denied, Granted, ShouldAsk };

  // A desktop asks nobody, so both grant; a test can play a phone through Device's photo fields.
  static Permission CheckPermission();
  static Permission RequestPermission();
  static bool CanOpenSettings();
  static void OpenSettings();

  // Writes a JPEG of quality 100 under a plain name ending in ".jpg", replacing a picture of that name. It is done
  // with the texture when it returns: a texture that keeps only its file's bytes is decoded for the write alone.
  // `onSaved` runs on the main thread in the next frame, with the reason of a failure (which is logged too) or an
  // empty text.
  static void SaveImage(const Texture& image, const std::string& album, const std::string& fileName,
                        Delegate<const std::string&> onSaved = {});
};

}  // namespace engine
