#pragma once
#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace MiniGames::G2048 {

// The board's effect sounds. The switch lives in memory only: every visit starts with effects on.
class SoundManager : public engine::Component {
 public:
  bool fxEnable = true;
  float fxVolume = 1;
  std::shared_ptr<engine::AudioClip> moveTile, mergeTile, clickButton, gameWin, gameOver;

  void ToggleFx() { fxEnable = !fxEnable; }
};

}  // namespace MiniGames::G2048
