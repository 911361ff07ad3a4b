#include "framework/ui/LanguagePopup.h"

#include <algorithm>
#include <cctype>

namespace UI {

void LanguagePopup::Init() {
  CloseBtn->OnClicked.Add({this, [this](XButton&) { onCloseClicked(); }});
  LanguageToggles.at(1)->SetIsOn(true);
  for (const auto& toggle : LanguageToggles) toggle->OnChange.Add({this, &LanguagePopup::onLanguageChanged});
}

void LanguagePopup::Hidden() {
  CloseBtn->RemoveAllListeners();
  for (const auto& toggle : LanguageToggles) toggle->RemoveAllListeners();
}

void LanguagePopup::onLanguageChanged(bool, XToggle& changed) {
  std::string code = changed.name();
  std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& toggle : LanguageToggles) {
    toggle->EnableEvent(false);
    toggle->SetIsOn(toggle == &changed);
    if (toggle == &changed) OnLanguageChanged(code);
    toggle->EnableEvent(true);
  }
}

}  // namespace UI
