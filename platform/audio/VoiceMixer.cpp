/*
 * Keeps the list of living voices and counts down their remaining time. It tells the backend of
 * starts, stops, volumes and holds but asks it nothing, so voices_ alone decides what is playing.
 * Advance runs in the engine's Audio phase and drops the voices that have run out.
 */
#include "platform/audio/VoiceMixer.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/Shared.h"

namespace engine {

VoiceMixer::VoiceMixer() : backend_(std::make_unique<RecordingAudioBackend>()) {
  Engine::Get().On(Phase::Audio).Add({this, &VoiceMixer::Advance});
}

VoiceMixer& VoiceMixer::Get() { return Shared<VoiceMixer>(); }

void VoiceMixer::SetBackend(std::unique_ptr<AudioBackend> backend) {
  // lastId_ runs on, so ids that sources still hold match no voice started later.
  voices_.clear();
  backend_ = std::move(backend);
}

void VoiceMixer::SetMasterVolume(float volume) {
  masterVolume_ = Clamp01(volume);
  Refresh();
}

VoiceId VoiceMixer::Start(const AudioSource* source, const std::shared_ptr<AudioClip>& clip, float volumeScale,
                          bool loop) {
  if (!clip || clip->length() <= 0) return 0;
  voices_.push_back({++lastId_, source, volumeScale, loop, ToTicks(clip->length()), Time::frameCount()});
  backend_->Start(lastId_, clip, VolumeOf(voices_.back()), loop);
  // A voice started while the engine is paused or covered is held at once.
  RefreshHolds();
  return lastId_;
}

template <class Match>
void VoiceMixer::StopIf(Match match) {
  for (const Voice& voice : voices_) {
    if (match(voice)) backend_->Stop(voice.id);
  }
  std::erase_if(voices_, match);
}

void VoiceMixer::Stop(VoiceId voice) {
  StopIf([voice](const Voice& v) { return v.id == voice; });
}

void VoiceMixer::Stop(const AudioSource& source) {
  StopIf([&source](const Voice& v) { return v.source == &source; });
}

void VoiceMixer::SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : voices_) {
    if (voice.source == &source) voice.paused = paused;
  }
  RefreshHolds();
}

bool VoiceMixer::IsPaused(VoiceId voice) const {
  return std::ranges::any_of(voices_, [voice](const Voice& v) { return v.id == voice && v.paused; });
}

bool VoiceMixer::IsPlaying(const AudioSource& source) const {
  // Looks at paused and not at held, so a source still counts as playing in the background.
  return std::ranges::any_of(voices_, [&source](const Voice& v) { return v.source == &source && !v.paused; });
}

void VoiceMixer::Refresh() {
  for (const Voice& voice : voices_) backend_->SetVolume(voice.id, VolumeOf(voice));
  RefreshHolds();
}

float VoiceMixer::VolumeOf(const Voice& voice) const {
  // A scale of 2 on a source at 0.8 is capped to 1 before a master volume of 0.5 makes it 0.5.
  return Clamp01(voice.volumeScale * (voice.source ? voice.source->volume() : 1)) * masterVolume_;
}

void VoiceMixer::RefreshHolds() {
  for (Voice& voice : voices_) {
    const bool held = voice.paused || Engine::Get().isPaused() || Engine::Get().isCovered();
    // The backend hears only of changes: a voice paused in the background is held already, and
    // stays so on return.
    if (std::exchange(voice.held, held) != held) backend_->SetPaused(voice.id, held);
  }
}

void VoiceMixer::Advance() {
  RefreshHolds();
  for (Voice& voice : voices_) {
    // The delta of the frame a voice starts in had passed before it.
    if (!voice.loop && !voice.held && voice.startFrame != Time::frameCount())
      voice.remaining -= Time::Delta(Clock::Real);
  }
  // No Stop is sent, because a voice that does not loop ends by itself in the backend; looping
  // ones never count down.
  std::erase_if(voices_, [](const Voice& v) { return v.remaining <= Ticks{}; });
}

}  // namespace engine
