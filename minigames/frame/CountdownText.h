#pragma once
#include "framework/ui/XText.h"
#include "platform/core/Delegate.h"

// The flying game's countdown digit, which the stack-jump game counts with as well; so it lives with the frame.
namespace MiniGames::FlappyBird {

// The big digit of the start and continue countdowns. It shows the rounded seconds left plus one, so a 3-second
// countdown reads 4, 3, 2, 1.
class CountdownText : public engine::Component {
 public:
  engine::Delegate<> OnFinished;
  engine::Handle<UI::XText> Text;
  float LoadingTime = 3;

  void Reset();
  // Does nothing while it runs.
  void StartCountdown();
  void StopCountdown() { _start = false; }
  void updateProgress(float value);

  bool IsRunning() const { return _start; }

 protected:
  void Update() override;

 private:
  void show();

  float _currentTime = 0;
  bool _start = false;
  int _currentValue = 0;
};

}  // namespace MiniGames::FlappyBird
