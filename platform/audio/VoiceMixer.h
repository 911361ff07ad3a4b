#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Time.h"

namespace engine {

class AudioSource;

// The voices behind the audio sources. It times them by the engine's real clock and only tells the backend, so the
// game behaves the same with and without a device.
class VoiceMixer {
 public:
  VoiceMixer();
  static VoiceMixer& Get();

  AudioBackend& backend() const { return *backend_; }
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  float masterVolume() const { return masterVolume_; }
  void SetMasterVolume(float volume);

  // A source must stop its voices before it dies; a voice may have none. Gives 0 when there is nothing to play.
  VoiceId Start(const AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volumeScale, bool loop);
  void Stop(VoiceId voice);
  void Stop(const AudioSource& source);
  void SetPaused(const AudioSource& source, bool paused);
  bool IsPaused(VoiceId voice) const;
  bool IsPlaying(const AudioSource& source) const;
  // After a source's volume has changed or the application has left or entered the foreground.
  void Refresh();

 private:
  struct Voice {
    VoiceId id;
    const AudioSource* source;
    float volumeScale;
    bool loop;
    Ticks remaining;
    std::int64_t startFrame;
    bool paused = false;
    bool held = false;  // paused, or the application is in the background
  };

  template <class Match>
  void StopIf(Match match);
  float VolumeOf(const Voice& voice) const;
  void RefreshHolds();
  void Advance();

  std::unique_ptr<AudioBackend> backend_;
  std::vector<Voice> voices_;
  VoiceId lastId_ = 0;
  float masterVolume_ = 1;
};

}  // namespace engine
