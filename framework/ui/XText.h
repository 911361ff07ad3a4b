/*
 * Wraps a text element that must be assigned before waking, and keeps its own copy of the string,
 * so Value reports only what SetValue wrote.
 */
#pragma once
#include <string>

#include "platform/ui/Text.h"

namespace UI {

class XText : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;

  const std::string& Value() const { return _value; }
  void SetValue(std::string value) { _text->text = _value = std::move(value); }
  void SetColor(engine::Color color) { _text->color = color; }

 protected:
  void Awake() override {
    if (!_text) throw engine::MissingReferenceError("XText has no text element");
  }

 private:
  std::string _value;
};

}  // namespace UI
