#pragma once
#include "minigames/frame/ResultBoard.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace MiniGames::G2048 {

// The result board's count of the game's silver: from 0 to what the game paid, a tenth (at least 1) at a time,
// each step at least 1 / amount s after the last, on the game clock, half a second after the board opens. A double
// counts on alike, half a second after it, with the doubled amount.
class GOAnimAddSliverFish : public engine::Component {
 public:
  static engine::Handle<GOAnimAddSliverFish> instance();
  // The reward to count up to; the board's running reward keeps it equal to what the game pays.
  static int& scoreTarget();

  engine::Handle<Frame::ResultBoard> board;

  void RestartState();
  // The board's double, with this count's timing; nothing without a doubler.
  void DoubleFish();

 protected:
  void Awake() override;
};

}  // namespace MiniGames::G2048
