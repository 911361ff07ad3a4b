#pragma once
#include "platform/core/GameObject.h"

namespace engine {

// Positions are screen pixels.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;  // since the last frame
  Vec2 pressPosition;
  Handle<GameObject> hit;  // under the pointer when it went down or, from its release on, when it went up
};

// A component implements the ones it wants. An event goes to the nearest object, from the one hit upwards,
// that has an enabled handler for it.
struct IPointerDownHandler {
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// To the object that was pressed, wherever the pointer is let go, or as soon as another object starts a drag.
struct IPointerUpHandler {
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// Pressed and let go over the same object, with no drag between.
struct IPointerClickHandler {
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A finger enters what it presses, just before the press, and leaves when it slides off or lifts, just after the
// release and its click.
struct IPointerEnterHandler {
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

struct IPointerExitHandler {
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& event) = 0;
};

struct IDragHandler {
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
