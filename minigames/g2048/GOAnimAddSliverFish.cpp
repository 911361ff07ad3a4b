#include "minigames/g2048/GOAnimAddSliverFish.h"

#include "platform/core/Shared.h"

namespace MiniGames::G2048 {
namespace {

struct Target {
  int value = 0;
};

}  // namespace

int& GOAnimAddSliverFish::scoreTarget() { return engine::Shared<Target>().value; }

}  // namespace MiniGames::G2048
