#pragma once
#include "hub/challenges/DailyChallengeProcess.h"
#include "minigames/frame/ResultBoard.h"
#include "platform/core/Component.h"

namespace MiniGames::Sudoku {

// The Sudoku's part of the shared result board: the game's silver counted up when it opens, the day's challenge, the
// double and the free-fish video.
class GameOverUI : public engine::Component {
 public:
  // The game's silver as the heads-up display last showed it.
  static int fish();
  static void SetFish(int fish);

  engine::Handle<Frame::ResultBoard> board;
  engine::Handle<UI::DailyChallengeProcess> dailyChallengeGO;

  void DoubleFish();
  void watchAdsFreeCoin();

 protected:
  void OnEnable() override;
};

}  // namespace MiniGames::Sudoku
