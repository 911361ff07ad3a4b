#pragma once
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

// At most one of the toggles that name this group is on.
class ToggleGroup : public Component {
 public:
  // Whether a tap can switch off the one that is on.
  bool allowSwitchOff = false;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Handle<Graphic> checkmark;  // shown while on
  Handle<ToggleGroup> group;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);

  void OnPointerClick(const PointerEvent&) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchOffOthers();

  bool isOn_ = false;
};

}  // namespace engine
