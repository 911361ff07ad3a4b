/*
 * Plays voices through SDL_mixer, whose functions come from a library loaded at run time.
 * OpenSdlAudioBackend starts SDL's audio, loads the library and opens the device, and the
 * backend's destructor gives all three back. Start sends a long clip to the single music stream
 * when that is free, and decodes other clips whole onto a channel. Later calls find their voice by
 * its id in streamVoice_ or channelVoices_, so a voice whose place was taken over matches nothing.
 */
#include "platform/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/settings/Config.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
// 1024 frames at 44100 Hz are about 23 ms of sound per buffer.
constexpr int BufferFrames = 1024;
constexpr int ChannelCount = 48;
// Decoding a longer clip whole would stall a frame and take megabytes.
constexpr float StreamFromSeconds = 6;

constexpr const char* MixerFile =
    SystemLibraryFile("libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "SDL2_mixer.dll", "libSDL2_mixer-2.0.0.dylib");

// SDL_mixer and its decoders and synthesiser are loaded only for a real device: a launch that plays nothing, and
// every headless run, never map them.
struct Mixer {
  // "mixer_library" names another file, for a build that ships it elsewhere.
  SharedLibrary library{Config::GetString("mixer_library", MixerFile)};
  KIVO_LIBRARY_FUNCTION(Mix_OpenAudio);
  KIVO_LIBRARY_FUNCTION(Mix_CloseAudio);
  KIVO_LIBRARY_FUNCTION(Mix_Quit);
  KIVO_LIBRARY_FUNCTION(Mix_AllocateChannels);
  KIVO_LIBRARY_FUNCTION(Mix_GroupAvailable);
  KIVO_LIBRARY_FUNCTION(Mix_LoadWAV_RW);
  KIVO_LIBRARY_FUNCTION(Mix_FreeChunk);
  KIVO_LIBRARY_FUNCTION(Mix_PlayChannel);
  KIVO_LIBRARY_FUNCTION(Mix_Volume);
  KIVO_LIBRARY_FUNCTION(Mix_Pause);
  KIVO_LIBRARY_FUNCTION(Mix_Resume);
  KIVO_LIBRARY_FUNCTION(Mix_HaltChannel);
  KIVO_LIBRARY_FUNCTION(Mix_LoadMUS_RW);
  KIVO_LIBRARY_FUNCTION(Mix_FreeMusic);
  KIVO_LIBRARY_FUNCTION(Mix_PlayMusic);
  KIVO_LIBRARY_FUNCTION(Mix_PlayingMusic);
  KIVO_LIBRARY_FUNCTION(Mix_VolumeMusic);
  KIVO_LIBRARY_FUNCTION(Mix_PauseMusic);
  KIVO_LIBRARY_FUNCTION(Mix_ResumeMusic);
  KIVO_LIBRARY_FUNCTION(Mix_HaltMusic);
};

// Frees through the loaded function that Free selects within Mixer, so the Mixer must outlive each
// resource.
template <auto Free>
struct Deleter {
  const Mixer* mixer;
  void operator()(auto* resource) const { (mixer->*Free)(resource); }
};

// Copies nothing: the clip's bytes must stay alive as long as the reader is in use.
SDL_RWops* Reader(const AudioClip& clip) {
  return SDL_RWFromConstMem(clip.encodedBytes().data(), static_cast<int>(clip.encodedBytes().size()));
}

// MIX_MAX_VOLUME is 128, so 0.5 gives 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

class SdlAudioBackend final : public AudioBackend {
 public:
  explicit SdlAudioBackend(std::unique_ptr<const Mixer> mixer) : mixer_(std::move(mixer)), mix_(*mixer_) {
    mix_.Mix_AllocateChannels(ChannelCount);
  }
  ~SdlAudioBackend() override {
    // Music and chunks are freed while the device is open and the library loaded; mixer_ itself
    // goes after this body.
    stream_.reset();
    chunks_.clear();
    mix_.Mix_CloseAudio();
    mix_.Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Start(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override {
    // SDL_mixer has one stream; a second long clip is decoded like a short one.
    if (clip->length() >= StreamFromSeconds && !mix_.Mix_PlayingMusic() && StartStream(voice, clip, volume, loop))
      return;
    Mix_Chunk* chunk = Decoded(*clip);
    const int channel = mix_.Mix_GroupAvailable(-1);
    // With every channel busy, or a clip that failed to decode, the voice stays unheard, yet
    // VoiceMixer goes on timing it.
    if (!chunk || channel < 0) return;
    channelVoices_.at(channel) = voice;
    // Set before playing, since the channel still has the volume of its last voice.
    mix_.Mix_Volume(channel, MixerVolume(volume));
    mix_.Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
  }

  void SetVolume(VoiceId voice, float volume) override {
    if (voice == streamVoice_) mix_.Mix_VolumeMusic(MixerVolume(volume));
    if (const auto channel = ChannelOf(voice)) mix_.Mix_Volume(*channel, MixerVolume(volume));
  }

  void SetPaused(VoiceId voice, bool paused) override {
    if (voice == streamVoice_) paused ? mix_.Mix_PauseMusic() : mix_.Mix_ResumeMusic();
    if (const auto channel = ChannelOf(voice)) paused ? mix_.Mix_Pause(*channel) : mix_.Mix_Resume(*channel);
  }

  void Stop(VoiceId voice) override {
    if (voice == streamVoice_) mix_.Mix_HaltMusic();
    if (const auto channel = ChannelOf(voice)) mix_.Mix_HaltChannel(*channel);
  }

 private:
  using ChunkDeleter = Deleter<&Mixer::Mix_FreeChunk>;

  bool StartStream(VoiceId voice, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    // The new music is loaded and the old freed before streamClip_ lets go of the old bytes, which
    // the old music's reader points into.
    stream_.reset(mix_.Mix_LoadMUS_RW(Reader(*clip), 1));
    streamClip_ = clip;
    mix_.Mix_VolumeMusic(MixerVolume(volume));
    // Mix_PlayMusic counts playings, so 1 is once; Mix_PlayChannel counts repeats, so there 0 is
    // once.
    const bool started = stream_ && mix_.Mix_PlayMusic(stream_.get(), loop ? -1 : 1) == 0;
    // After a failure no voice owns the stream, and Start decodes the clip whole instead.
    streamVoice_ = started ? voice : 0;
    return started;
  }

  Mix_Chunk* Decoded(const AudioClip& clip) {
    // Keyed by path, so clips with the same path share a chunk. A failed decode stays as a null
    // entry, so it is logged once and not tried again.
    const auto [entry, isNew] = chunks_.try_emplace(clip.path(), nullptr, ChunkDeleter{mixer_.get()});
    if (isNew) {
      entry->second.reset(mix_.Mix_LoadWAV_RW(Reader(clip), 1));
      if (!entry->second) Log::Error("Cannot decode the audio clip '" + clip.path() + "': " + Mix_GetError());
    }
    return entry->second.get();
  }

  // Channels not used yet hold 0, which no voice has, as VoiceMixer numbers from 1.
  std::optional<int> ChannelOf(VoiceId voice) const {
    const auto found = std::ranges::find(channelVoices_, voice);
    if (found == channelVoices_.end()) return std::nullopt;
    return static_cast<int>(found - channelVoices_.begin());
  }

  // Declared first because mix_ and stream_ are initialised from it, and so destroyed last.
  std::unique_ptr<const Mixer> mixer_;
  const Mixer& mix_;
  std::map<std::string, std::unique_ptr<Mix_Chunk, ChunkDeleter>> chunks_;
  std::array<VoiceId, ChannelCount> channelVoices_{};
  std::shared_ptr<AudioClip> streamClip_;  // owns the bytes that the stream reads
  std::unique_ptr<Mix_Music, Deleter<&Mixer::Mix_FreeMusic>> stream_{nullptr, {mixer_.get()}};
  VoiceId streamVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudioBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("No audio device, running silently: ") + SDL_GetError());
    return nullptr;
  }
  auto mixer = std::make_unique<const Mixer>();
  // Each failure from here on must undo SDL_InitSubSystem; on success the backend's destructor
  // does.
  if (!mixer->library.isLoaded()) {
    Log::Error("No audio library, running silently: " + mixer->library.error());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  if (mixer->Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferFrames) == 0) {
    return std::make_unique<SdlAudioBackend>(std::move(mixer));
  }
  Log::Warning(std::string("No audio device, running silently: ") + SDL_GetError());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace engine
