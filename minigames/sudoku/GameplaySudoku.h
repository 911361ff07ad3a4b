#pragma once
#include "framework/ui/XText.h"
#include "platform/core/Component.h"

namespace MiniGames::Sudoku {

// The heads-up display over the board, and the game clock.
class GameplaySudoku : public engine::Component {
 public:
  static engine::Handle<GameplaySudoku> intance();

  engine::Handle<UI::XText> timeLable, modeLable, mistakesText;

  void UpdateTimeUI();
  void UpdateModeUI();
  void UpdateMistakeUI(int num);
  // One pass of the clock: a second of play, counted only while the game screen shows, unpaused and with no
  // tutorial open.
  void Tick();

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Task UpdateTime();
};

}  // namespace MiniGames::Sudoku
