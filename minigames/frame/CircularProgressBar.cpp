/*
 * Counts game time down frame by frame and shows the share left as a fill; the end is reported in
 * the update after the time has run out.
 */
#include "minigames/frame/CircularProgressBar.h"

#include "platform/core/Time.h"

namespace MiniGames::FlappyBird {

void CircularProgressBar::Reset() {
  _currentValue = 1;
  _currentTime = LoadingTime;
  _start = false;
  updateProgress(1);
}

void CircularProgressBar::updateProgress(float value) {
  if (value >= 0 && LoadingBar) LoadingBar->fillAmount = value;
}

void CircularProgressBar::Update() {
  if (!_start) return;
  if (_currentTime > 0) {
    _currentTime -= engine::Time::deltaTime();
    _currentValue = _currentTime / LoadingTime;
    updateProgress(_currentValue);
    return;
  }
  // Cleared before the call, so a handler can start the next countdown.
  _start = false;
  OnFinished();
}

}  // namespace MiniGames::FlappyBird
