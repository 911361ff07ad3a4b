/*
 * Ties the sound to the time the component is enabled, by subscribing on enable and unsubscribing
 * on disable.
 */
#pragma once
#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"
#include "platform/ui/Button.h"

namespace MiniGames {

// Gives a plain engine button the click sound.
class UIButtonClick : public engine::Component {
 public:
  engine::Handle<engine::Button> button;

 protected:
  void OnEnable() override { button->onClick.Add({this, &UIButtonClick::playClick}); }
  void OnDisable() override {
    // The button may be gone by now. The object and method must be the same pair that was added.
    if (button) button->onClick.Remove({this, &UIButtonClick::playClick});
  }

 private:
  // Throws MissingServiceError when there is no audio player.
  void playClick() { G::AudioPlayer()->PlaySound(C::AudioIds::Sound::MiniGames::ButtonClicked); }
};

}  // namespace MiniGames
