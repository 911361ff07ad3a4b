#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/core/Log.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 48;
// Decoding a longer clip whole would stall a frame and take megabytes.
constexpr float StreamFromSeconds = 6;

template <auto Free>
struct Deleter {
  void operator()(auto* resource) const { Free(resource); }
};

SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.encodedBytes().data(), static_cast<int>(clip.encodedBytes().size()));
}

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class SdlAudioBackend final : public AudioBackend {
 public:
  SdlAudioBackend() { Mix_AllocateChannels(ChannelCount); }
  ~SdlAudioBackend() override {
    stream_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
    // SDL_mixer has one stream; a second long clip is decoded like a short one.
    if (clip->length() >= StreamFromSeconds && !Mix_PlayingMusic() && StartStream(voice, clip, volume, loop)) return;
    Mix_Chunk* chunk = Decoded(*clip);
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return;
    channelVoices_.at(channel) = voice;
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (voice == streamVoice_) Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) Mix_Volume(*channel, MixerVolume(volume));
  }

  void SetPaused(VoiceId voice, bool paused) override {
    if (voice == streamVoice_) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? Mix_Pause(*channel) : Mix_Resume(*channel);
  }

  void Stop(VoiceId voice) override {
    if (voice == streamVoice_) Mix_HaltMusic();
    if (const auto channel = ChannelOf(voice)) Mix_HaltChannel(*channel);
  }

 private:
  bool StartStream(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    stream_.reset(Mix_LoadMUS_RW(Reader(*clip), 1));
    streamClip_ = clip;
    Mix_VolumeMusic(MixerVolume(volume));
    const bool started = stream_ && Mix_PlayMusic(stream_.get(), loop ? -1 : 1) == 0;
    streamVoice_ = started ? voice : 0;
    return started;
  }

  Mix_Chunk* Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = chunks_.try_emplace(clip.path());
    if (isNew) {
      entry->second.reset(Mix_LoadWAV_RW(Reader(clip), 1));
      if (!entry->second) Log::Error("Cannot decode the audio clip '" + clip.path() + "': " + Mix_GetError());
    }
    return entry->second.get();
  }

  std::optional<int> ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(channelVoices_, voice);
    if (found == channelVoices_.end()) return std::nullopt;
    return static_cast<int>(found - channelVoices_.begin());
  }

  std::map<std::string, std::unique_ptr<Mix_Chunk, Deleter<Mix_FreeChunk>>> chunks_;
  std::array<VoiceId, ChannelCount> channelVoices_{};
  std::shared_ptr<AudioClip> streamClip_;  // owns the bytes that the stream reads
  std::unique_ptr<Mix_Music, Deleter<Mix_FreeMusic>> stream_;
  VoiceId streamVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0) {
    return std::make_unique<SdlAudioBackend>();
  }
  Log::Warning(std::string("No audio device, running silently: ") + SDL_GetError());
  if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace engine
