#pragma once
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace engine {

// Plays its clip and any number of one-shots. It is silent while disabled or inactive, and a null clip plays nothing.
class AudioSource : public Component {
 public:
  bool loop = false;  // read when the clip starts
  bool playOnAwake = false;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Another clip stops the one that is playing.
  void SetClip(std::shared_ptr<AudioClip> clip);
  // 0 to 1; it applies to the one-shots too.
  float volume() const { return volume_; }
  void SetVolume(float volume);

  // From the beginning, or from where it was paused.
  void Play();
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
  // A one-shot without a source, which plays to its end whatever is destroyed meanwhile.
  static void PlayDetached(const std::shared_ptr<AudioClip>& clip, float volume = 1);

  // These cover the one-shots too. A paused source is not playing.
  void Stop();
  void Pause();
  void UnPause();
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnApplicationPause(bool isPaused) override;

 private:
  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  Transient<VoiceId> clipVoice_;
};

}  // namespace engine
