#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"
#include "platform/core/Handle.h"

namespace MiniGames::G2048 {

class G2048;

// The 2048 scene as a screen of the game: its close button and what leaving restores.
class GameController : public Qx::Controller {
 public:
  static void Build();

  engine::Handle<UI::XButton> BackBtn;
  engine::Handle<G2048> _g2048;

  std::string SceneName() const override;
  void OnShown() override;
  void OnHidden() override;
  void exit();

 private:
  void onBack(UI::XButton&) { exit(); }
};

}  // namespace MiniGames::G2048
