#pragma once
#include "platform/core/Component.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::Sudoku {

// The number pad: nine equal keys in one strip, 1 at the left. A press that slides across it enters each key it
// reaches.
class NumberDragHandler : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler {
 public:
  engine::Handle<engine::RectTransform> rt;
  int currentNumber = -1;  // entered last in this press

  // The key under a point of the pad, from its bottom-left corner; 0 when none.
  int KeyAt(engine::Vec2 local) const;

  void OnPointerDown(const engine::PointerEvent& event) override { Press(event.position); }
  void OnDrag(const engine::PointerEvent& event) override { Press(event.position); }
  void OnPointerUp(const engine::PointerEvent&) override { currentNumber = -1; }

 private:
  void Press(engine::Vec2 screen);
};

}  // namespace MiniGames::Sudoku
