#pragma once
#include "framework/ui/XText.h"
#include "platform/core/Delegate.h"

namespace MiniGames::CirclePong {

// The pre-play countdown in half seconds: a 3-second one reads 7 down to 1, with a sound at each step and each
// number shown 0.2 s after its step begins.
class CountdownText : public engine::Component {
 public:
  engine::Delegate<> OnFinished;
  engine::Handle<UI::XText> Text;
  float LoadingTime = 3;

  static constexpr float TextDelay = 0.2f;

  void Reset();
  // Does nothing while it runs.
  void StartCountdown();
  void StopCountdown() { _start = false; }
  bool IsRunning() const { return _start; }
  int CurrentValue() const { return _currentValue; }

 protected:
  void Update() override;

 private:
  void progress(float seconds);
  engine::Task showLater();

  float _currentTime = 0;
  bool _start = false;
  int _currentValue = 0;
};

}  // namespace MiniGames::CirclePong
