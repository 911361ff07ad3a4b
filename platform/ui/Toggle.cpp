/*
 * Switches a toggle by tap or by code and keeps a group to at most one that is on, using the list
 * of enabled toggles to find the others.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/ActiveList.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (std::exchange(isOn_, on) == on) return;
  if (checkmark) checkmark->SetEnabled(on);
  // The others switch off and raise their events first.
  if (on) SwitchOffOthers();
  onValueChanged.Raise(on);
}

void Toggle::SwitchOffOthers() {
  if (!group) return;
  const std::vector<Toggle*> toggles = ActiveList<Toggle>::All();  // handlers may change the list
  for (Toggle* other : toggles) {
    if (other != this && other->group == group) other->SetIsOn(false);
  }
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable() || (isOn_ && group && !group->allowSwitchOff)) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  ActiveList<Toggle>::Add(this);
  if (checkmark) checkmark->SetEnabled(isOn_);
  // While disabled it was out of the list, so another may be on by now; this one wins.
  if (isOn_) SwitchOffOthers();
}

void Toggle::OnDisable() {
  ActiveList<Toggle>::Remove(this);
  Selectable::OnDisable();
}

}  // namespace engine
