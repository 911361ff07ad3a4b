#pragma once
#include "minigames/g2048/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/ui/PointerHandlers.h"

namespace MiniGames::G2048 {

// On the panel's continue controls: the press, not the release, takes a life while one can still be used, and
// otherwise asks for the video.
class SecondChance : public engine::Component, public engine::IPointerDownHandler {
 public:
  engine::Handle<GameManager> gameManager;

  void OnPointerDown(const engine::PointerEvent&) override;
};

}  // namespace MiniGames::G2048
