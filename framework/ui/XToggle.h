#pragma once
#include "platform/core/Event.h"
#include "platform/ui/Toggle.h"

namespace UI {

// A toggle that shows its state with one of two icons.
class XToggle : public engine::Component {
 public:
  using ChangeHandler = engine::Delegate<bool, XToggle&>;

  engine::Handle<engine::Image> _optImage;
  engine::Handle<engine::Toggle> _toggle;
  engine::Handle<engine::Image> _icon;
  engine::SpritePtr _spriteOn, _spriteOff;  // the icon is hidden in a state without one

  engine::Event<bool, XToggle&> OnChange;
  void RemoveAllListeners() { OnChange.Clear(); }
  // While off, changes notify nobody.
  void EnableEvent(bool active) { _enableEvent = active; }

  bool IsOn() const { return _isOn; }
  // Once awake this notifies twice: through the control, and itself.
  void SetIsOn(bool isOn);
  void SetColor(engine::Color color);

 protected:
  void Awake() override;

 private:
  void onChange(bool isOn);
  void updateIcon();

  bool _isOn = false;
  bool _enableEvent = true;
};

}  // namespace UI
