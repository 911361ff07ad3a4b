/*
 * Turns pointer presses and interactability into a tint that is written to the image on each late
 * update. Presses only record a flag, so the colour follows from the current state.
 */
#pragma once
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

// Base of the controls: tints its image while pressed or not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Handle<Image> image;
  Color pressedTint{0.85f, 0.85f, 0.85f, 1};
  Color disabledTint{0.8f, 0.8f, 0.8f, 0.5f};

  bool IsInteractable() const { return interactable && CanvasGroup::AllowInteraction(gameObject()); }

  void OnPointerDown(const PointerEvent&) override { *pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { *pressed_ = false; }

 protected:
  void LateUpdate() override {
    if (image) image->stateTint = !IsInteractable() ? disabledTint : *pressed_ ? pressedTint : Color::White();
  }
  // Clears the press, which would otherwise still show when the control returns. An override must
  // call this one.
  void OnDisable() override {
    *pressed_ = false;
    if (image) image->stateTint = Color::White();
  }

 private:
  Transient<bool> pressed_;
};

}  // namespace engine
