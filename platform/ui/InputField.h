#pragma once
#include <string>

#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine {

// Takes the keyboard from a tap on it until Enter, the back key or a touch elsewhere.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;     // shown while the text is empty
  std::size_t characterLimit = 0;  // 0: none
  bool multiLine = false;          // Enter starts a new line instead of ending the edit
  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  bool isFocused() const { return *focused_; }
  void SetFocused(bool focused);

  void OnPointerClick(const PointerEvent&) override { SetFocused(IsInteractable()); }

 protected:
  void OnEnable() override { Show(); }
  void Update() override;
  void OnDisable() override;

 private:
  void Show();

  std::string text_;
  Transient<bool> focused_;
};

}  // namespace engine
