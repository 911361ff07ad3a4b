/*
 * Picks a reward in two draws: the first chooses a band of amounts, the second an amount within
 * that band.
 */
#include "minigames/frame/FreeFish.h"

#include "framework/utils/XRandom.h"

namespace MiniGames::Frame {

FreeFish::Band FreeFish::BandFor(int roll) {
  if (roll < 6) return {400, 500};
  if (roll < 16) return {200, 400};
  return {100, 200};
}

int FreeFish::Draw() {
  const Band band = BandFor(Utils::XRandom::Range(0, 100));
  return Utils::XRandom::Range(band.Min, band.Max);
}

}  // namespace MiniGames::Frame
