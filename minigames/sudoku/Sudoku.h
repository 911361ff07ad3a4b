#pragma once
#include "framework/scenes/Controller.h"
#include "framework/ui/XButton.h"

namespace MiniGames::Sudoku {

// The Sudoku scene's screen: music, adverts and the way back to the mini-game collection.
class Sudoku : public Qx::Controller {
 public:
  engine::Handle<UI::XButton> CloseBt;

  std::string SceneName() const override;
  void OnActive(const Qx::DataPtr& data) override;
  void OnShown() override;
  void OnHidden() override;

  // From any state; a game in progress stays saved and is paid nothing.
  void exitGame();

  static void Build();
};

}  // namespace MiniGames::Sudoku
