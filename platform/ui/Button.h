/*
 * Raises onClick for a pointer click, unless the button is not interactable at that moment.
 */
#pragma once
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Raise();
  }
};

}  // namespace engine
