/*
 * Turns a change of one toggle into the choice of that toggle alone and reports its code, "EN" as
 * "en".
 */
#include "framework/ui/LanguagePopup.h"

#include "platform/core/Ascii.h"

namespace UI {

void LanguagePopup::Init() {
  CloseBtn->OnClicked.Add({this, [this](XButton&) { onCloseClicked(); }});
  // Done before the listeners are added, so the preselection isn't reported as a choice. With
  // fewer than two toggles, at() throws.
  LanguageToggles.at(1)->SetIsOn(true);
  for (const auto& toggle : LanguageToggles) toggle->OnChange.Add({this, &LanguagePopup::onLanguageChanged});
}

void LanguagePopup::Hidden() {
  CloseBtn->RemoveAllListeners();
  for (const auto& toggle : LanguageToggles) toggle->RemoveAllListeners();
}

void LanguagePopup::onLanguageChanged(bool, XToggle& changed) {
  const std::string code = engine::Ascii::ToLower(changed.name());
  for (const auto& toggle : LanguageToggles) {
    // Muted while it is set, so the handler doesn't call itself. Tapping the chosen toggle off
    // turns it on again and reports it once more.
    toggle->EnableEvent(false);
    toggle->SetIsOn(toggle == &changed);
    if (toggle == &changed) OnLanguageChanged(code);
    toggle->EnableEvent(true);
  }
}

}  // namespace UI
