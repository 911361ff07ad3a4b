/*
 * Checks clip loading, playback time, volume and the real mixing of sounds. Most tests look at the
 * engine's own record of plays, which needs no sound hardware. The last one has SDL's disk driver
 * write the mix to a file and searches the new samples for the level that the playing clips should
 * add up to.
 */
#include "platform/audio/Audio.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstring>

#include "platform/assets/AssetStore.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/files/Files.h"
#include "platform/settings/Config.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

// Mono, 16 bits, every sample the same, so that a mix of such clips is the sum of their levels.
std::shared_ptr<AudioClip> LevelClip(const std::string& path, float seconds, int level = 1000) {
  constexpr int Rate = 44100;
  const int samples = static_cast<int>(seconds * Rate);
  // Little-endian, as WAV requires. The braces build a string of exactly two characters, so zero
  // bytes are kept.
  const auto word = [](int value) { return std::string{static_cast<char>(value), static_cast<char>(value >> 8)}; };
  const auto dword = [&](int value) { return word(value) + word(value >> 16); };
  // A 44-byte header: the RIFF size is 36 plus the data, then come format 1 (PCM), one channel,
  // the sample rate, bytes per second, 2 bytes per frame and 16 bits.
  std::string file = "RIFF" + dword(36 + 2 * samples) + "WAVEfmt " + dword(16) + word(1) + word(1) + dword(Rate) +
                     dword(2 * Rate) + word(2) + word(16) + "data" + dword(2 * samples);
  for (int i = 0; i < samples; ++i) file += word(level);
  AssetStore::Override(path + ".wav", file);
  return AudioClip::Load(path);
}

struct Sounds : testing::Test {
  HeadlessHost host;
  AudioSource& source = GameObject::Create("speaker").AddComponent<AudioSource>();
  const std::shared_ptr<AudioClip> beep = LevelClip("beep", 0.5f);

  // In the order in which the sounds were started.
  static auto& plays() { return Audio::Recording().plays; }
};

TEST_F(Sounds, ClipsKnowTheirLengthAndADamagedOneIsReportedWhenFirstUsed) {
  EXPECT_FLOAT_EQ(beep->length(), 0.5f);
  EXPECT_EQ(AudioClip::Load("missing"), nullptr);
  const auto music = AudioClip::Load("Audio/sudoku_background");
  EXPECT_NEAR(music->length(), 24, 1e-3);

  // Nothing, bare signatures, and a real file cut off at 43 and 70 bytes.
  for (const std::string& bytes : {std::string(), std::string("RIFF"), std::string("OggS\x01vorbis"),
                                   music->encodedBytes().substr(0, 43), music->encodedBytes().substr(0, 70)}) {
    host.log().Clear();
    AssetStore::Override("bad.ogg", bytes);
    const auto clip = std::make_shared<AudioClip>("bad");
    EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
    // Creating the clip logs nothing; the first use reports the damage, and the second must not
    // repeat it.
    source.PlayOneShot(clip);
    source.PlayOneShot(clip);
    EXPECT_THAT(host.log().Errors(), testing::SizeIs(1));
  }
  EXPECT_THAT(plays(), testing::IsEmpty());
}

TEST_F(Sounds, AClipLastsItsLengthInRealTimeNotCountingPausesOrTheBackground) {
  Time::SetTimeScale(0);
  source.SetClip(beep);
  source.Play();
  // Half a second is 30 frames: 20 here, 9 after both pauses and one more to finish. The 120
  // frames spent paused do not count, and neither does the time scale of 0.
  host.Step(20);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  host.Step(60);
  source.UnPause();
  host.engine().SetPaused(true);
  EXPECT_TRUE(plays().at(0).paused);
  host.Step(60);
  host.engine().SetPaused(false);
  EXPECT_FALSE(plays().at(0).paused);
  host.Step(9);
  EXPECT_TRUE(source.isPlaying());
  host.Step();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sounds, VolumesMultiplyAndOnlyADetachedSoundOutlivesItsObject) {
  source.PlayOneShot(beep, 0.5f);
  AudioSource::PlayDetached(beep);
  source.SetVolume(0.5f);
  AudioListener::SetVolume(0.5f);
  // Shot 0.5 * source 0.5 * listener 0.5 = 0.125. The detached sound ignores the source's volume
  // and follows only the listener's. Both changes reach sounds that have already started.
  EXPECT_EQ(plays().at(0).volume, 0.125f);
  EXPECT_EQ(plays().at(1).volume, 0.5f);
  Destroy(&source.gameObject());
  host.Step();
  EXPECT_TRUE(plays()[0].stopped);
  EXPECT_FALSE(plays()[1].stopped);
}

TEST_F(Sounds, WithoutADeviceTheGameRunsSilently) {
  SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
  EXPECT_FALSE(Audio::OpenDevice());
  source.PlayOneShot(beep);
  // Playback is still tracked, so game code that waits for a sound to end works without a device.
  EXPECT_TRUE(source.isPlaying());
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(Sounds, WithoutTheMixerLibraryTheGameRunsSilentlyAndSaysSo) {
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", (host.dataFolder() / "mix.raw").string().c_str(), 1);
  Config::Set("mixer_library", (host.dataFolder() / "none-such.so").string());
  EXPECT_FALSE(Audio::OpenDevice());
  source.PlayOneShot(beep);
  host.Step();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_THAT(host.log().Errors(), testing::ElementsAre(testing::HasSubstr("none-such.so")));
  // The missing library is found out before the device is opened, so the driver has created no
  // file.
  EXPECT_FALSE(std::filesystem::exists(host.dataFolder() / "mix.raw"));
}

TEST_F(Sounds, TheDeviceMixesStreamedAndDecodedClips) {
  const auto output = host.dataFolder() / "mix.raw";
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", output.string().c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
  ASSERT_TRUE(Audio::OpenDevice());
  const auto mixBecomes = [&](const std::function<bool(int)>& wanted) {
    // Only samples written after this call count, so an earlier level cannot satisfy a later
    // check. Rounding down to a multiple of 2 keeps the reads on whole samples.
    const std::size_t from = Files::Read(output).size() / 2 * 2;
    return host.PumpUntil([&] {
      const std::string mix = Files::Read(output);
      for (std::size_t at = from; at + 2 <= mix.size(); at += 2) {
        std::int16_t sample;
        std::memcpy(&sample, &mix[at], 2);
        if (wanted(sample)) return true;
      }
      return false;
    });
  };
  // The tolerance of 2 absorbs rounding in the mixer.
  const auto levelBecomes = [&](int level) { return mixBecomes([level](int s) { return std::abs(s - level) <= 2; }); };

  AudioSource& music = source.gameObject().AddComponent<AudioSource>();
  // Looping keeps both levels present however long the device takes to write them; the beep alone
  // lasts half a second.
  music.loop = source.loop = true;
  music.SetClip(LevelClip("long", 7, 8000));
  music.SetVolume(0.5f);
  music.Play();
  source.SetClip(beep);
  source.Play();
  // 8000 * 0.5 + 1000 = 5000. Pausing the music leaves 1000, the halved listener volume gives
  // 2500, and without the beep 2000 remain.
  EXPECT_TRUE(levelBecomes(5000));
  music.Pause();
  EXPECT_TRUE(levelBecomes(1000));
  music.UnPause();
  AudioListener::SetVolume(0.5f);
  EXPECT_TRUE(levelBecomes(2500));
  source.Stop();
  EXPECT_TRUE(levelBecomes(2000));

  // Only the shipped clips swing below zero.
  const auto isNegative = [](int sample) { return sample < -200; };
  music.SetClip(AudioClip::Load("Audio/maingame_bg_music"));
  music.Play();
  EXPECT_TRUE(mixBecomes(isNegative));
  music.Stop();
  // Music passes through zero too, so silence takes a run of more than 1000 zero samples; any
  // other sample restarts the count.
  EXPECT_TRUE(mixBecomes([silent = 0](int sample) mutable { return (silent = sample ? 0 : silent + 1) > 1000; }));
  source.SetClip(AudioClip::Load("Audio/meow"));
  source.Play();
  EXPECT_TRUE(mixBecomes(isNegative));
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
