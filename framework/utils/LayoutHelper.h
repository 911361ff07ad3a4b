/*
 * Adds the configured offsets to the component's RectTransform during Awake, so the fields must be
 * set before it wakes; changing them later has no effect.
 */
#pragma once
#include "framework/utils/EngineHelper.h"
#include "platform/ui/RectTransform.h"

namespace Utils {

// Nudges its rectangle, once, on very tall screens.
class LayoutHelper : public engine::Component {
 public:
  float PaddingX = 0, PaddingY = 0;
  float AdditionRectX = 0, AdditionRectY = 0;

 protected:
  void Awake() override {
    if (!EngineHelper::IsSpecialResolution()) return;
    auto& rect = engine::RectTransform::Of(*this);
    rect.anchoredPosition += {PaddingX, PaddingY};
    rect.sizeDelta += {AdditionRectX, AdditionRectY};
  }
};

}  // namespace Utils
