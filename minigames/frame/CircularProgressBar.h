#pragma once
#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/ui/Image.h"

// The flying game's countdown ring, which the stack-jump game's panel uses as well; so it lives with the frame.
namespace MiniGames::FlappyBird {

// Empties a radial image over LoadingTime seconds of game time while running, then stops and calls OnFinished.
// Starting and stopping keep the time left; only Reset fills it again.
class CircularProgressBar : public engine::Component {
 public:
  engine::Delegate<> OnFinished;
  engine::Handle<engine::Image> LoadingBar;  // radial fill
  float LoadingTime = 10;

  void Reset();
  void StartCountdown() { _start = true; }
  void StopCountdown() { _start = false; }
  // A negative value is ignored, so the last frame leaves the fill where it was.
  void updateProgress(float value);

  bool IsRunning() const { return _start; }
  float TimeLeft() const { return _currentTime; }

 protected:
  void Awake() override { Reset(); }
  void Update() override;

 private:
  float _currentValue = 1;
  float _currentTime = 0;
  bool _start = false;
};

}  // namespace MiniGames::FlappyBird
