#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioSource.h"

// Plays the game's sounds and music by id. An id without a clip plays nothing, and so does everything before Ready.
class AudioPlayer : public engine::Component {
 public:
  struct AudioClipData {
    std::shared_ptr<engine::AudioClip> AudioClip;
    std::string AudioId;
  };
  struct AudioPlayedTime {
    std::string AudioId;
    int SimultaneousPlayCount = 0;
  };

  void Init();
  // Also reads the two switches from the settings.
  void Ready(std::vector<AudioClipData> data, std::vector<std::string> regularAudioIds);

  bool IsEnableSound() const { return _isEnableSound; }
  void SetIsEnableSound(bool value);
  bool IsEnableMusic() const { return _isEnableMusic; }
  void SetIsEnableMusic(bool value);

  // A regular id is dropped while ten plays of it are still fresh.
  void PlaySound(const std::string& audioId);
  // Never throttled.
  void PlaySound(const std::string& audioId, float volumeScale);
  // Stops every sound but the throttled ones, whatever the id.
  void StopSound(const std::string& audioId);

  void PlayBackgroundMusic(const std::string& audioId);
  // The music that is already playing goes on undisturbed.
  void PlayLoopBackgroundMusic(const std::string& audioId);
  void StopBackgroundMusic();
  void StopLoopBackgroundMusic();
  void PauseLoopBackgroundMusic();
  void ResumeLoopBackgroundMusic();
  // Of the looping music only.
  void SetMusicVolume(float value);

 protected:
  void Awake() override;

 private:
  using Source = engine::Handle<engine::AudioSource>;
  enum MusicSourceIndex { OnceSource = 0, LoopSource = 1 };

  Source addNewAudioSource(bool loop);
  std::shared_ptr<engine::AudioClip> findAudioClipById(const std::string& audioId);
  void playRegularAudio(const std::string& audioId);
  engine::Task crPlaySound(std::size_t timeIndex);
  void callMusicSetter();

  Source _regularSoundAudioSource;
  Source _soundAudioSource;
  Source _musicAudioSource;
  Source _musicLoopAudioSource;
  std::vector<AudioClipData> _audioClipData;
  bool _isEnableSound = false;
  bool _isEnableMusic = false;
  std::string _currentMusicId;
  int _currentIndexMusicAudioSource = OnceSource;
  std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> _audioClipCaches;  // misses too
  std::vector<std::string> _regularAudioIds;
  std::vector<AudioPlayedTime> _times;
};
