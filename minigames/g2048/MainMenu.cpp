/*
 * Fills the start menu's silver balance and best score whenever it is enabled, and on start begins
 * the music and adjusts the fish board for tall screens.
 */
#include "minigames/g2048/MainMenu.h"

#include <string>

#include "framework/startup/G.h"
#include "minigames/g2048/ScoreTracker.h"
#include "minigames/frame/MiniGameInfo.h"
#include "minigames/frame/SceneSteps.h"
#include "minigames/frame/TallScreen.h"
#include "profile/ProfileService.h"

namespace MiniGames::G2048 {

// Refreshes the balance alone; OnEnable adds the best score.
void MainMenu::OnActive() { SliverLable->text = std::to_string(G::ProfileService()->Silver()); }

void MainMenu::OnEnable() {
  OnActive();
  BestScoreLable->text = "BEST SCORE: " + std::to_string(ScoreTracker::StoredBest());
}

void MainMenu::Start() {
  Frame::SceneSteps::StartMusic(Frame::Info(Frame::GameId::G2048));
  if (boardSliverFish) Frame::TallScreen::MoveDown(boardSliverFish->transform(), Frame::Info(Frame::GameId::G2048));
}

}  // namespace MiniGames::G2048
