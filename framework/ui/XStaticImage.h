#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Image.h"

namespace UI {

// One of a fixed set of sprites, by key.
class XStaticImage : public engine::Component {
 public:
  struct SpriteKey {
    std::string Key;
    engine::SpritePtr Sprite;
  };

  engine::Handle<engine::Image> _img;
  std::vector<SpriteKey> _spriteKeys;

  // An unknown key throws InvalidStateError and leaves the sprite.
  void Set(const std::string& key) {
    const auto found = std::ranges::find(_spriteKeys, key, &SpriteKey::Key);
    if (found == _spriteKeys.end()) throw engine::InvalidStateError("'" + name() + "' has no sprite for '" + key + "'");
    _img->sprite = found->Sprite;
  }
};

}  // namespace UI
