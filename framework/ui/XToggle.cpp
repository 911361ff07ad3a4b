/*
 * Keeps a cached state, an icon and an event in step with a toggle control. Changes come from the
 * control or from SetIsOn, and both paths end in onChange.
 */
#include "framework/ui/XToggle.h"

namespace UI {

void XToggle::Awake() {
  if (!_toggle) throw engine::MissingReferenceError("XToggle has no toggle control");
  _toggle->onValueChanged.Add({this, &XToggle::onChange});
  _isOn = _toggle->isOn();
  updateIcon();
}

void XToggle::SetIsOn(bool isOn) {
  // The cache changes before the control is told, so a handler that repeats the same value returns
  // here.
  if (std::exchange(_isOn, isOn) == isOn) return;
  _toggle->SetIsOn(isOn);
  onChange(_isOn);  // as the handlers left it: one of them may have switched it back
}

void XToggle::SetColor(engine::Color color) {
  if (_optImage) _optImage->color = color;
}

void XToggle::onChange(bool isOn) {
  _isOn = isOn;
  updateIcon();
  if (_enableEvent) OnChange.Raise(isOn, *this);
}

void XToggle::updateIcon() {
  const engine::SpritePtr& sprite = _isOn ? _spriteOn : _spriteOff;
  if (sprite) _icon->sprite = sprite;
  _icon->SetEnabled(sprite != nullptr);
}

}  // namespace UI
