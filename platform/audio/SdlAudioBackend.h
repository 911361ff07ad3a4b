#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"

namespace engine {

// The default audio device, through SDL_mixer. Null, with the reason logged, when it cannot be opened.
std::unique_ptr<AudioBackend> OpenSdlAudioBackend();

}  // namespace engine
