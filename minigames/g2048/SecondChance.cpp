/*
 * Chooses the route at each press from the current life count and LifeUsed, so both controls act
 * alike.
 */
#include "minigames/g2048/SecondChance.h"

#include "framework/startup/G.h"
#include "profile/ProfileService.h"

namespace MiniGames::G2048 {

void SecondChance::OnPointerDown(const engine::PointerEvent&) {
  if (!gameManager) return;
  if (G::ProfileService()->ExtraLife() <= 0 || gameManager->_chances.LifeUsed) return gameManager->Watch();
  gameManager->onClickUseExtraLife();
}

}  // namespace MiniGames::G2048
