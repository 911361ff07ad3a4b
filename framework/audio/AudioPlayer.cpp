/*
 * Plays sounds and music through four audio sources on its own object: ordinary sounds, throttled
 * sounds, music played once and looping music. Init creates the sources and has to run before
 * Ready, which may switch sound on; the sound methods then use their sources without a check.
 * Every play request goes through findAudioClipById, which caches its results. The last music
 * asked for is remembered even while music is off, so that switching it on can start it.
 */
#include "framework/audio/AudioPlayer.h"

#include <algorithm>

#include "framework/startup/C.h"
#include "platform/core/GameObject.h"
#include "platform/settings/SettingsStore.h"

namespace {

constexpr int MaxSimultaneousPlays = 10;
// A play counts against the limit for this share of its length only: a 2-second clip frees its
// place after 0.8 seconds, while it can still be heard.
constexpr float CountedShareOfClip = 0.4f;
constexpr float LoopMusicVolume = 0.5f;

}  // namespace

// The sources are components of this object, so keeping it across scene loads keeps the music
// going.
void AudioPlayer::Awake() { engine::DontDestroyOnLoad(gameObject()); }

void AudioPlayer::Init() {
  _soundAudioSource = addNewAudioSource(false);
  _regularSoundAudioSource = addNewAudioSource(false);
  _musicAudioSource = addNewAudioSource(false);
  _musicLoopAudioSource = addNewAudioSource(true);
  // The starting level of the looping source; SetMusicVolume replaces it.
  _musicLoopAudioSource->SetVolume(LoopMusicVolume);
}

void AudioPlayer::Ready(std::vector<AudioClipData> data, std::vector<std::string> regularAudioIds) {
  _audioClipData = std::move(data);
  _regularAudioIds = std::move(regularAudioIds);
  // Both switches default to on when nothing is stored. The clip table is set before this point,
  // because switching music on may look up a clip at once.
  SetIsEnableSound(engine::Settings().GetInt(C::PlayerPrefKeys::IsEnableSound, 1) > 0);
  SetIsEnableMusic(engine::Settings().GetInt(C::PlayerPrefKeys::IsEnableMusic, 1) > 0);
}

void AudioPlayer::SetIsEnableSound(bool value) {
  _isEnableSound = value;
  engine::Settings().SetInt(C::PlayerPrefKeys::IsEnableSound, value ? 1 : 0);
}

void AudioPlayer::SetIsEnableMusic(bool value) {
  // Without this return, setting the same value again would call Play on the current music once
  // more.
  if (value == _isEnableMusic) return;
  // Set before callMusicSetter, which reads it to choose between Play and Stop.
  _isEnableMusic = value;
  callMusicSetter();
  engine::Settings().SetInt(C::PlayerPrefKeys::IsEnableMusic, value ? 1 : 0);
}

void AudioPlayer::PlaySound(const std::string& audioId) {
  if (!_isEnableSound) return;
  if (std::ranges::find(_regularAudioIds, audioId) != _regularAudioIds.end()) {
    playRegularAudio(audioId);
  } else {
    // Ids that are not regular play at full volume scale through the other overload.
    PlaySound(audioId, 1);
  }
}

void AudioPlayer::PlaySound(const std::string& audioId, float volumeScale) {
  // Checks the switch itself, since callers can also reach this overload directly.
  if (_isEnableSound) _soundAudioSource->PlayOneShot(findAudioClipById(audioId), volumeScale);
}

void AudioPlayer::StopSound(const std::string& /*audioId*/) {
  if (_isEnableSound) _soundAudioSource->Stop();
}

void AudioPlayer::PlayBackgroundMusic(const std::string& audioId) {
  // The id and the source are noted before the switch is checked, so music requested while off
  // starts once it is turned on.
  _currentMusicId = audioId;
  _currentIndexMusicAudioSource = OnceSource;
  if (!_isEnableMusic || !_musicAudioSource) return;
  _musicAudioSource->SetClip(findAudioClipById(audioId));
  _musicAudioSource->Play();
}

void AudioPlayer::PlayLoopBackgroundMusic(const std::string& audioId) {
  _currentMusicId = audioId;
  _currentIndexMusicAudioSource = LoopSource;
  if (!_isEnableMusic || !_musicLoopAudioSource) return;
  _musicLoopAudioSource->loop = true;
  _musicLoopAudioSource->SetClip(findAudioClipById(audioId));
  if (!_musicLoopAudioSource->isPlaying()) _musicLoopAudioSource->Play();
}

void AudioPlayer::StopBackgroundMusic() {
  // Forgetting the id keeps a later switch-on from starting this music again.
  _currentMusicId.clear();
  if (_musicAudioSource) _musicAudioSource->Stop();
}

void AudioPlayer::StopLoopBackgroundMusic() {
  _currentMusicId.clear();
  if (_musicLoopAudioSource) _musicLoopAudioSource->Stop();
}

// Keeps the remembered id, unlike the stop methods.
void AudioPlayer::PauseLoopBackgroundMusic() {
  if (_musicLoopAudioSource) _musicLoopAudioSource->Pause();
}

void AudioPlayer::ResumeLoopBackgroundMusic() {
  if (_musicLoopAudioSource) _musicLoopAudioSource->UnPause();
}

void AudioPlayer::SetMusicVolume(float value) {
  if (_musicLoopAudioSource) _musicLoopAudioSource->SetVolume(value);
}

AudioPlayer::Source AudioPlayer::addNewAudioSource(bool loop) {
  auto& source = gameObject().AddComponent<engine::AudioSource>();
  source.loop = loop;
  return &source;
}

// An empty id, as left by the stop methods, gives null and is not cached. For a new id,
// try_emplace puts in a null entry first, and a match in the table then fills it. An id without a
// match stays null and is not searched again, so the table must be in place before the first
// lookup.
std::shared_ptr<engine::AudioClip> AudioPlayer::findAudioClipById(const std::string& audioId) {
  if (audioId.empty()) return nullptr;
  const auto [cached, isNew] = _audioClipCaches.try_emplace(audioId);
  if (isNew) {
    const auto record = std::ranges::find(_audioClipData, audioId, &AudioClipData::AudioId);
    if (record != _audioClipData.end()) cached->second = record->AudioClip;
  }
  return cached->second;
}

void AudioPlayer::playRegularAudio(const std::string& audioId) {
  // When the id has no entry yet, the index equals the size, which is exactly where push_back
  // places the new one. With two entries it is 2. Entries are not removed, so an index stays valid
  // for waiting coroutines.
  const std::size_t index = std::ranges::find(_times, audioId, &AudioPlayedTime::AudioId) - _times.begin();
  if (index == _times.size()) _times.push_back({audioId});
  StartCoroutine(crPlaySound(index));
}

// By index, because _times may grow during the wait.
engine::Task AudioPlayer::crPlaySound(std::size_t timeIndex) {
  // With ten plays still counted, the eleventh ends here and is dropped, not queued.
  if (_times[timeIndex].SimultaneousPlayCount >= MaxSimultaneousPlays) co_return;
  const auto clip = findAudioClipById(_times[timeIndex].AudioId);
  // Leaves before the count is raised, so an id without a clip takes up no place.
  if (!clip) co_return;
  ++_times[timeIndex].SimultaneousPlayCount;
  _regularSoundAudioSource->PlayOneShot(clip);
  co_await engine::WaitForSeconds(CountedShareOfClip * clip->length());
  // Gives back the place taken before the wait; each increment needs this one decrement, or the id
  // would in time fall silent.
  --_times[timeIndex].SimultaneousPlayCount;
}

// Applies the music switch to the source used last. The clip is set again before Play, because
// music requested while off has not reached its source yet.
void AudioPlayer::callMusicSetter() {
  const Source& source = _currentIndexMusicAudioSource == LoopSource ? _musicLoopAudioSource : _musicAudioSource;
  if (!source) return;
  source->SetClip(findAudioClipById(_currentMusicId));
  if (_isEnableMusic) {
    source->Play();
  } else {
    source->Stop();
  }
}
