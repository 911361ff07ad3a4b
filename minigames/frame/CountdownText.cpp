/*
 * Turns the time left into a digit, with a sound at each change. StartCountdown shows the label,
 * Update lowers the time and passes it to updateProgress, and the end is reported one update after
 * the time runs out. Reset has to come first, since it is what fills the time.
 */
#include "minigames/frame/CountdownText.h"

#include <cmath>
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace MiniGames::FlappyBird {

void CountdownText::Reset() {
  _currentTime = LoadingTime;
  _start = false;
  // Set before updateProgress, so a whole LoadingTime counts as no change and plays no sound.
  _currentValue = static_cast<int>(LoadingTime);
  updateProgress(LoadingTime);
}

void CountdownText::StartCountdown() {
  if (_start) return;
  _start = true;
  show();
  Text->gameObject().SetActive(true);
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::CountDown);
}

void CountdownText::Update() {
  if (!_start) return;
  if (_currentTime > 0) {
    _currentTime -= engine::Time::deltaTime();
    updateProgress(_currentTime);
    return;
  }
  _start = false;
  if (!OnFinished) return;
  OnFinished();
  Text->gameObject().SetActive(false);
}

void CountdownText::updateProgress(float value) {
  if (value < 0) return;
  // Halves go to the even neighbour, which puts the changes at 2.5 s, 1.5 s and 0.5 s.
  const int rounded = static_cast<int>(std::nearbyint(value));
  // With 2.4 s left, rounded is 2 and the label goes from 4 to 3; later frames return here until
  // it falls below 1.5 s.
  if (rounded == _currentValue) return;
  G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::CountDown);
  _currentValue = rounded;
  show();
}

void CountdownText::show() {
  if (Text) Text->SetValue(std::to_string(_currentValue + 1));
}

}  // namespace MiniGames::FlappyBird
