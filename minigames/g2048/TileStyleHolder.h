#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace MiniGames::G2048 {

struct TileStyle {
  int Number = 0;  // the text a tile of this style shows, whatever its own value
  engine::Color TileColor;
  engine::Color TextColor;
  engine::SpritePtr HolderImage;
};

// The scene's table of tile looks: entry k is the style of the value 2^(k+1).
class TileStyleHolder : public engine::Component {
 public:
  static engine::Handle<TileStyleHolder> Instance();

  std::vector<TileStyle> TileStyles;

 protected:
  void Awake() override;
};

}  // namespace MiniGames::G2048
