#pragma once
#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace engine {

// One playing of a clip. Ids are never reused, and 0 is none.
using VoiceId = std::uint64_t;

// Makes voices heard; this base class is silence. A voice that does not loop ends by itself, and an operation on
// one that has ended does nothing.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void Start(VoiceId, const std::shared_ptr<AudioClip>&, float /*volume*/, bool /*loop*/) {}
  virtual void SetVolume(VoiceId, float /*volume*/) {}
  virtual void SetPaused(VoiceId, bool /*paused*/) {}
  virtual void Stop(VoiceId) {}
};

}  // namespace engine
