#pragma once
#include "platform/audio/RecordingAudioBackend.h"

namespace engine {

// Where the sound goes. An engine starts out recording it and making none.
class Audio {
 public:
  // Plays through the default device from now on, or silently (false) when there is none. Ends what is playing.
  static bool OpenDevice();
  // Throws InvalidStateError after OpenDevice.
  static RecordingAudioBackend& Recording();
};

}  // namespace engine
