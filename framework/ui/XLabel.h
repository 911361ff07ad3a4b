#pragma once
#include <string>

#include "platform/ui/Text.h"

namespace UI {

// A text from the text table. A key without one throws InvalidStateError and leaves the label as it was.
class XLabel : public engine::Component {
 public:
  engine::Handle<engine::Text> _text;
  std::string _value;  // the key
  bool _isUpcase = false;

  const std::string& Value() const { return _value; }
  void SetValue(std::string key);

 protected:
  void Awake() override { SetValue(_value); }
};

}  // namespace UI
