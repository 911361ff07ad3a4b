#pragma once
#include <array>

#include "framework/ui/XButton.h"
#include "framework/ui/XNumberLabel.h"
#include "platform/core/GameObject.h"

namespace Gameplay::Controllers {

// What the tutorial drives on the flying game's screen. The game is built above the hub, so its screen hands
// these over by implementing this, and the tutorial never needs the game's own types.
class TutorialFlappyBird {
 public:
  virtual ~TutorialFlappyBird() = default;

  virtual UI::XButton* TutorialPlayBt() const = 0;
  // The replay, double-reward and free-fish buttons and the daily-challenge box of the result board.
  virtual std::array<engine::GameObject*, 4> TutorialBoardExtras() const = 0;
  virtual UI::XNumberLabel* TutorialSilverText() const = 0;
  virtual engine::GameObject* TutorialCoinPanel() const = 0;
  // The game's result board has been shown since its last start.
  virtual bool IsShowDeathUI() const = 0;
  virtual void AddFreeGift() = 0;
};

}  // namespace Gameplay::Controllers
