/*
 * Fills the start board's silver balance and best score, asks for the game's music and passes the
 * silver board to the tall-screen adjustment. The texts are copies, so a later change of either
 * value does not reach them.
 */
#include "minigames/blockpuzzle/Menu.h"

#include <string>

#include "framework/startup/G.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/TallScreen.h"
#include "profile/ProfileService.h"

namespace MiniGame::BlockPuzzle {

void Menu::Start() {
  const auto& game = MiniGames::Frame::Info(MiniGames::Frame::GameId::BlockPuzzle);
  // A handle left unset skips its own step.
  if (lbSliveFish) lbSliveFish->text = std::to_string(G::ProfileService()->Silver());
  if (lbBestScore) lbBestScore->text = "BEST SCORE: " + std::to_string(UserDataBlockPuzzleControler::GetBestScore());
  // Already playing in a replayed visit, where it goes on undisturbed.
  MiniGames::Frame::SceneSteps::StartMusic(game);
  if (boardSliverFish) MiniGames::Frame::TallScreen::MoveDown(*boardSliverFish, game);
}

}  // namespace MiniGame::BlockPuzzle
