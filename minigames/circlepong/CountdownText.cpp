/*
 * Counts the time down frame by frame and turns it into half-second steps; a change of step plays
 * the sound and starts a delayed write of the digit. Reset has to come before the first
 * StartCountdown, as the time left is zero until then.
 */
#include "minigames/circlepong/CountdownText.h"

#include <cmath>
#include <string>

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace MiniGames::CirclePong {

namespace {
void Tick() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::CountDown); }
}  // namespace

void CountdownText::Reset() {
  _currentTime = LoadingTime;
  _start = false;
  // For 3 seconds this stores 3 while the first step is 6, so progress sees a change and stores 6;
  // it makes no sound, as _start is false.
  _currentValue = static_cast<int>(LoadingTime);
  progress(LoadingTime);
}

void CountdownText::StartCountdown() {
  if (_start) return;
  _start = true;
  if (Text) {
    Text->SetValue(std::to_string(_currentValue + 1));
    Text->gameObject().SetActive(true);
  }
  Tick();
}

void CountdownText::Update() {
  if (!_start) return;
  if (_currentTime > 0) {
    _currentTime -= engine::Time::deltaTime();
    progress(_currentTime);
    return;
  }
  // Cleared before the call, so that the handler may start a new countdown.
  _start = false;
  if (!OnFinished) return;
  OnFinished();
  if (Text) Text->gameObject().SetActive(false);
}

void CountdownText::progress(float seconds) {
  // The last frame can pass below zero, where the floor would be -1 and the digit 0.
  if (seconds < 0) return;
  // With 2.9 s left this is floor(5.8) = 5, which is shown as 6.
  const int step = static_cast<int>(std::floor(2 * seconds));
  if (step == _currentValue) return;
  if (_start) Tick();
  _currentValue = step;
  StartCoroutine(showLater());
}

engine::Task CountdownText::showLater() {
  co_await engine::WaitForSeconds(TextDelay);
  // The value at that moment, which a quicker step may have moved on.
  if (Text) Text->SetValue(std::to_string(_currentValue + 1));
}

}  // namespace MiniGames::CirclePong
