/*
 * Swaps the shared mixer's backend for a sound device, leaving a plain AudioBackend in place when
 * none opens, and gives access to a recording backend.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/SdlAudioBackend.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Errors.h"

namespace engine {

bool Audio::OpenDevice() {
  VoiceMixer& mixer = VoiceMixer::Get();
  mixer.SetBackend(std::make_unique<AudioBackend>());  // closes a device that is already open
  auto device = OpenSdlAudioBackend();
  if (!device) return false;
  mixer.SetBackend(std::move(device));
  return true;
}

RecordingAudioBackend& Audio::Recording() {
  // The cast gives null for any other kind of backend.
  auto* recording = dynamic_cast<RecordingAudioBackend*>(&VoiceMixer::Get().backend());
  if (!recording) throw InvalidStateError("the sound is not being recorded");
  return *recording;
}

}  // namespace engine
