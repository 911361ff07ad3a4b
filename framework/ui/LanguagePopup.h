#pragma once
#include <string>
#include <vector>

#include "framework/ui/XButton.h"
#include "framework/ui/XToggle.h"

namespace UI {

// A choice of one language. Each toggle's object is named by its language code.
class LanguagePopup : public engine::Component {
 public:
  std::vector<engine::Handle<XToggle>> LanguageToggles;
  engine::Handle<XButton> CloseBtn;
  engine::Delegate<> OnClose;
  engine::Delegate<const std::string&> OnLanguageChanged;

  void Init();
  void Hidden();
  void onCloseClicked() { OnClose(); }

 private:
  void onLanguageChanged(bool isOn, XToggle& changed);
};

}  // namespace UI
