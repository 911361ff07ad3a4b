#pragma once
#include "platform/core/Event.h"
#include "platform/ui/PointerHandlers.h"

namespace MiniGames::StackJump::Template {

// Hands a control's pointer enter and exit to whoever the scene binds.
class PointerTrigger : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  engine::Event<> PointerEnter, PointerExit;

  void OnPointerEnter(const engine::PointerEvent&) override { PointerEnter.Raise(); }
  void OnPointerExit(const engine::PointerEvent&) override { PointerExit.Raise(); }
};

}  // namespace MiniGames::StackJump::Template
