#pragma once
#include "platform/core/Component.h"

namespace MiniGames::G2048 {

// The result board's count of the game's silver.
class GOAnimAddSliverFish : public engine::Component {
 public:
  // The reward to count up to; the board's running reward keeps it equal to what the game pays.
  static int& scoreTarget();
};

}  // namespace MiniGames::G2048
