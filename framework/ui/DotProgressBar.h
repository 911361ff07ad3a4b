#pragma once
#include <vector>

#include "platform/ui/Image.h"

namespace UI {

// A row of images, each standing for 1, filled from the first on.
class DotProgressBar : public engine::Component {
 public:
  std::vector<engine::Handle<engine::Image>> _imgs;

  void Init(float value) { UpdateValue(value); }
  void UpdateValue(float value) {
    for (const auto& image : _imgs) {
      image->fillAmount = engine::Clamp01(value);
      value -= image->fillAmount;
      if (value < 0.01f) value = 0;
    }
  }
};

}  // namespace UI
