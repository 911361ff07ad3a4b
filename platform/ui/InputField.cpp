/*
 * Holds the text and the focus of an edit field and turns each frame's input events into changes
 * of them. These go through SetText and SetFocused, which ignore a value that is already set,
 * refresh the display and only then raise their event.
 */
#include "platform/ui/InputField.h"

#include <SDL.h>

#include "platform/core/Utf8.h"
#include "platform/ui/EventSystem.h"

namespace engine {

void InputField::SetText(std::string text) {
  // Cut before the comparison, so typing into a full field raises no event.
  if (characterLimit > 0) text.resize(Utf8::Prefix(text, characterLimit).size());
  if (text == text_) return;
  text_ = text;
  Show();
  // Passes the local copy, which stays the same even if a handler calls SetText again.
  onValueChanged.Raise(text);
}

void InputField::SetFocused(bool focused) {
  if (std::exchange(*focused_, focused) == focused) return;
  // On a phone this is what brings up the on-screen keyboard.
  if (SDL_WasInit(SDL_INIT_VIDEO)) focused ? SDL_StartTextInput() : SDL_StopTextInput();
  Show();
  if (!focused) onEndEdit.Raise(text_);
}

void InputField::Update() {
  for (const InputEvent& event : Input::events()) {
    // Asked anew for each event, as an earlier one in the same frame may have ended the edit.
    if (!*focused_) return;
    if (const auto* typed = std::get_if<TextInput>(&event)) SetText(text_ + typed->text);
    if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) {
      if (key->key == Key::Backspace) SetText(std::string(Utf8::WithoutLast(text_)));
      if (key->key == Key::Enter && multiLine) SetText(text_ + '\n');
      if (key->key == Key::Back || (key->key == Key::Enter && !multiLine)) SetFocused(false);
    }
    if (const auto* pointer = std::get_if<PointerInput>(&event);
        pointer && pointer->action == PointerInput::Action::Down) {
      const GameObject* hit = EventSystem::Raycast(pointer->position);
      if (!hit || !hit->IsChildOf(gameObject())) SetFocused(false);
    }
  }
}

void InputField::OnDisable() {
  // Disabling the field during an edit ends it, with onEndEdit.
  SetFocused(false);
  Selectable::OnDisable();
}

void InputField::Show() {
  if (textComponent) textComponent->text = *focused_ ? text_ + '|' : text_;
  if (placeholder) placeholder->SetEnabled(text_.empty() && !*focused_);
}

}  // namespace engine
