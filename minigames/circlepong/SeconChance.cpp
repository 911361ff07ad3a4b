/*
 * Sends a press to Watch when no life is owned or the run's life is spent, and to
 * onClickUseExtraLife otherwise.
 */
#include "minigames/circlepong/SeconChance.h"

#include "framework/startup/G.h"
#include "profile/ProfileService.h"

namespace MiniGames::CirclePong {

void SeconChance::OnPointerDown(const engine::PointerEvent& /*event*/) {
  if (!gameManager) return;
  if (G::ProfileService()->ExtraLife() <= 0 || gameManager->chances().LifeUsed) return gameManager->Watch();
  gameManager->onClickUseExtraLife();
}

}  // namespace MiniGames::CirclePong
