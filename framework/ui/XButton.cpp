/*
 * Keeps the enabled state itself and uses it to choose which event a click raises; the sound comes
 * earlier, on the press. State and caption are kept even without the engine elements.
 */
#include "framework/ui/XButton.h"

#include "framework/audio/AudioPlayer.h"
#include "framework/startup/C.h"
#include "framework/startup/G.h"

namespace UI {

void XButton::RemoveAllListeners() {
  OnClicked.Clear();
  OnDisableClicked.Clear();
}

void XButton::SetEnable(bool enable) {
  _isEnable = enable;
  if (!_optButton) return;
  // The swap needs both sprites and leaves interactable alone; otherwise interactable carries the
  // state.
  if (_optSpriteNormal && _optSpriteDisable) {
    _optButton->image->sprite = enable ? _optSpriteNormal : _optSpriteDisable;
  } else {
    _optButton->interactable = enable;
  }
}

void XButton::SetText(std::string text) {
  _text = std::move(text);
  if (_optText) _optText->text = _text;
}

void XButton::SetColor(engine::Color color) {
  if (_optImage) _optImage->color = color;
}

void XButton::OnPointerDown(const engine::PointerEvent&) {
  // Throws MissingServiceError when there is no audio player.
  G::AudioPlayer()->PlaySound(_optAudioId.empty() ? C::AudioIds::Sound::MiniGames::ButtonClicked : _optAudioId);
}

void XButton::OnPointerClick(const engine::PointerEvent&) { (_isEnable ? OnClicked : OnDisableClicked).Raise(*this); }

}  // namespace UI
