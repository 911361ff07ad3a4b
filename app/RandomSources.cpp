#include "app/Game.h"
#include "framework/utils/XRandom.h"
#include "platform/sdk/ads/MobileAds.h"

namespace Game {

void SeedRandom(std::uint32_t seed) {
  Utils::XRandom::Seed(seed);
  // Both are the same generator: a seed of their own keeps the fills from echoing the game's draws.
  engine::ads::MobileAds::SeedFills(std::uint64_t{seed} << 32 | 0xadu);
}

}  // namespace Game
