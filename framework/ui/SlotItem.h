#pragma once
#include <string>

#include "framework/ui/XStaticImage.h"
#include "framework/ui/XText.h"

namespace UI {

// One prize of the lucky draw.
class SlotItem : public engine::Component {
 public:
  engine::Handle<XStaticImage> Image;
  engine::Handle<XText> Text;
  std::string Id;
  int Value = 0;

  // An id without a sprite throws InvalidStateError and leaves what is shown.
  void Init(const std::string& id, int value) {
    Id = id;
    Value = value;
    Image->Set(id);
    Text->SetValue(std::to_string(value));
  }
};

}  // namespace UI
