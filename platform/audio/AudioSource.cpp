/*
 * Turns a source's calls into voices of the shared VoiceMixer, which holds the playing state. The
 * source remembers only the id of its clip's voice, so a restart or a new clip leaves the
 * one-shots alone, while Stop, Pause and UnPause act on every voice started with this source.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/VoiceMixer.h"
#include "platform/core/Math.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip != clip_) VoiceMixer::Get().Stop(*clipVoice_);
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  VoiceMixer::Get().Refresh();
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) return;
  VoiceMixer& mixer = VoiceMixer::Get();
  // UnPause covers the whole source, so one-shots paused along with the clip resume too.
  if (mixer.IsPaused(*clipVoice_)) return UnPause();
  // An id of 0 or of an ended voice matches nothing, so a first Play stops nothing.
  mixer.Stop(*clipVoice_);
  *clipVoice_ = mixer.Start(this, clip_, 1, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (isActiveAndEnabled()) VoiceMixer::Get().Start(this, clip, volumeScale, false);
}

void AudioSource::PlayDetached(const std::shared_ptr<AudioClip>& clip, float volume) {
  VoiceMixer::Get().Start(nullptr, clip, volume, false);
}

void AudioSource::Stop() { VoiceMixer::Get().Stop(*this); }
void AudioSource::Pause() { VoiceMixer::Get().SetPaused(*this, true); }
void AudioSource::UnPause() { VoiceMixer::Get().SetPaused(*this, false); }
bool AudioSource::isPlaying() const { return VoiceMixer::Get().IsPlaying(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

// No frame may follow in the background, so this cannot wait for one.
void AudioSource::OnApplicationPause(bool) { VoiceMixer::Get().Refresh(); }

}  // namespace engine
