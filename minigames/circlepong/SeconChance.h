#pragma once
#include "minigames/circlepong/GameManager.h"
#include "platform/ui/PointerHandlers.h"

namespace MiniGames::CirclePong {

// On both of the panel's continue controls. It acts on the press, so a finger that slides off still counts, and the
// run's state, not the control, decides: a life while one is owned and the life chance open, else the video.
class SeconChance : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Handle<GameManager> gameManager;

  void OnPointerDown(const engine::PointerEvent& event) override;
};

// Calls one delegate on the press of its object and another on the release, as the paddle's arrows need.
class PressRelay : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::Delegate<> OnPress, OnRelease;

  void OnPointerDown(const engine::PointerEvent& /*event*/) override {
    if (OnPress) OnPress();
  }
  void OnPointerUp(const engine::PointerEvent& /*event*/) override {
    if (OnRelease) OnRelease();
  }
};

}  // namespace MiniGames::CirclePong
