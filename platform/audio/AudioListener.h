#pragma once
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Component.h"

namespace engine {

// The player's ears. Sound has no position, so it does not matter which object carries this.
class AudioListener : public Component {
 public:
  // Of everything that plays, 0 to 1.
  static float volume() { return VoiceMixer::Get().masterVolume(); }
  static void SetVolume(float volume) { VoiceMixer::Get().SetMasterVolume(volume); }
};

}  // namespace engine
