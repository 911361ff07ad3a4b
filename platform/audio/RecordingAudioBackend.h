/*
 * Appends an entry to plays for each started voice and updates that entry in place as the voice
 * changes. Entries stay after their voice ends, so Count includes finished and stopped playings.
 */
#pragma once
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace engine {

// Keeps what would have been heard, for tests.
class RecordingAudioBackend final : public AudioBackend {
 public:
  struct Play {
    VoiceId voice;
    std::string clip;  // its path
    float volume;      // the latest, with the source's and the listener's applied
    bool loop;
    // Also true while the engine is paused or covered, since VoiceMixer reports every hold this
    // way.
    bool paused = false;
    // A clip that runs to its end leaves this false, as VoiceMixer then makes no call.
    bool stopped = false;  // cut short
  };

  std::vector<Play> plays;

  int Count(std::string_view clip) const { return static_cast<int>(std::ranges::count(plays, clip, &Play::clip)); }

  void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
    plays.push_back({voice, clip->path(), volume, loop});
  }
  void SetVolume(VoiceId voice, float volume) override { Set(voice, &Play::volume, volume); }
  void SetPaused(VoiceId voice, bool paused) override { Set(voice, &Play::paused, paused); }
  void Stop(VoiceId voice) override { Set(voice, &Play::stopped, true); }

 private:
  template <class T>
  void Set(VoiceId voice, T Play::*field, T value) {
    if (const auto play = std::ranges::find(plays, voice, &Play::voice); play != plays.end()) (*play).*field = value;
  }
};

}  // namespace engine
