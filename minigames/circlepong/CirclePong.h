#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/ui/XText.h"
#include "minigames/circlepong/GameManager.h"
#include "platform/ui/Button.h"

namespace MiniGames::CirclePong {

// The circle pong's screen: the way back to the collection and the result board's double and free-fish offers.
class CirclePong : public Qx::Controller {
 public:
  static void Build();

  engine::Handle<GameManager> gameManager;
  engine::Handle<engine::Button> CloseBt, DoubleBt, FreeFishBt;
  engine::Handle<UI::XText> lbDoubleFish;
  engine::Handle<engine::GameObject> boardSliverFish;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  void close();
  void DoubleCoin();
  void WatchFreeFish();
};

}  // namespace MiniGames::CirclePong
