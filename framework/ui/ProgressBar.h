#pragma once
#include "framework/ui/XText.h"

namespace UI {

// "3/10" over a bar that grows by whole percents. Nothing caps it at 100.
class ProgressBar : public engine::Component {
 public:
  static constexpr float FullWidth = 406;

  engine::Handle<XText> _progressText;
  engine::Handle<engine::RectTransform> _rect;

  // A target of 0 shows 0 %.
  void Init(int completeValue, int target) {
    const double percent = target == 0 ? 0 : std::trunc(completeValue * 100.0 / target);
    _progressText->SetValue(std::to_string(completeValue) + "/" + std::to_string(target));
    _rect->sizeDelta.x = static_cast<float>(percent) * (FullWidth / 100);
  }
};

}  // namespace UI
