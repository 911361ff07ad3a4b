/*
 * Fills the Sudoku's part of the result board whenever it is enabled, and passes the double and
 * the video on to that board. The silver is read once at that moment, so SetFish has to be called
 * before the board opens.
 */
#include "minigames/sudoku/GameOverUI.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "hub/challenges/ChallengeManager.h"
#include "minigames/sudoku/SudokuManager.h"
#include "platform/core/Shared.h"

namespace MiniGames::Sudoku {
namespace {

struct Statics {
  int fish = 0;
};

// The silver counts once the board has popped in.
constexpr float CountDelay = 0.5f;

}  // namespace

int GameOverUI::fish() { return engine::Shared<Statics>().fish; }
void GameOverUI::SetFish(int fish) { engine::Shared<Statics>().fish = fish; }

void GameOverUI::OnEnable() {
  // Cleared first, so the last result does not show during the delay before the count.
  board->SilverCount->Set(0);
  board->CountSilver(fish(), CountDelay);
  dailyChallengeGO->Init(Gameplay::Controllers::ChallengeManager::findAvailableProfileChallenge(SudokuManager::Game().id()));
}

void GameOverUI::DoubleFish() { board->Double(); }

void GameOverUI::watchAdsFreeCoin() {
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked);
  board->WatchFreeFish();
}

}  // namespace MiniGames::Sudoku
