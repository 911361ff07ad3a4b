/*
 * Clones buttons from templates by action type and remembers the clones, so that they can be
 * looked up later by the same type.
 */
#pragma once
#include <vector>

#include "framework/ui/ActionButton.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LinearLayoutGroup.h"

namespace UI {

// A row of action buttons, made on demand.
class ActionBar : public engine::Component {
 public:
  using Buttons = std::vector<engine::Handle<ActionButton>>;

  engine::Handle<engine::Canvas> _canvas;
  engine::Handle<engine::HorizontalLayoutGroup> _layoutGroup;
  Buttons _templates;

  void Init() { _canvas->worldCamera = engine::Camera::main(); }
  // Null when there is no template of that type.
  ActionButton* AddButton(ActionButton::Type type) {
    const ActionButton* source = find(_templates, type);
    // The clone is made under the layout group's object and recorded at once. Adding one type
    // twice gives two buttons, and FindButton then returns the first.
    return source ? _currentButtons.emplace_back(&engine::Instantiate(*source, &_layoutGroup->gameObject())).get()
                  : nullptr;
  }
  ActionButton* FindButton(ActionButton::Type type) const { return find(_currentButtons, type); }

 private:
  static ActionButton* find(const Buttons& buttons, ActionButton::Type type) {
    for (const auto& button : buttons) {
      // An empty handle in either list is passed over.
      if (button && button->ActionType == type) return button.get();
    }
    return nullptr;
  }

  Buttons _currentButtons;
};

}  // namespace UI
