/*
 * Drives the audio player against a recording backend and reads the outcome from the list of
 * plays, where each started sound or music keeps its volume, loop, paused and stopped state.
 * Entries stay in the list after they stop, so an index names the same play throughout a test. The
 * tests cover the limit on repeated sounds, the saved switches, and how looping music differs from
 * plain music.
 */
#include <gmock/gmock.h>

#include "platform/settings/SettingsStore.h"
#include "platform/testing/HeadlessHost.h"
#include "tests/support/TestAudio.h"

namespace {

using namespace engine;

constexpr const char* Regular = "fish_raise";
constexpr const char* Hub = "maingame_bg_music";
constexpr const char* Sudoku = "sudoku_background";

struct AudioPlayerTest : testing::Test {
  HeadlessHost host;
  Handle<AudioPlayer> player = &InstallAudioPlayer();

  // Fetches the recording anew on each call, so the tests always see the current list.
  static auto& plays() { return Audio::Recording().plays; }
  void PlayTimes(const char* id, int times) {
    while (times-- > 0) player->PlaySound(id);
  }
};

TEST_F(AudioPlayerTest, TheCatalogAndTheShippedFilesAgree) {
  std::vector<std::string> ids, files;
  for (const auto& record : AudioCatalog::Audios()) {
    ids.push_back(record.AudioId);
    EXPECT_GT(record.AudioClip->length(), 0.02f) << record.AudioId;
  }
  for (const auto& file : std::filesystem::directory_iterator(KIVO_SOURCE_DIR "/assets/Audio")) {
    if (file.is_regular_file()) files.push_back(file.path().stem().string());
  }
  // The comparison ignores order but not duplicates: an id listed twice, or two files that differ
  // only in extension, would fail it.
  EXPECT_THAT(ids, testing::UnorderedElementsAreArray(files));
}

TEST_F(AudioPlayerTest, ARegularSoundIsHeldToTenPlaysPerTwoFifthsOfItsLengthInGameTime) {
  const float window = 0.4f * AudioClip::Load("Audio/fish_raise")->length();
  PlayTimes(Regular, 11);
  PlayTimes("button_clicked", 11);
  PlayTimes("meow", 11);
  EXPECT_EQ(TimesPlayed(Regular), 10);
  EXPECT_EQ(TimesPlayed("button_clicked"), 10);
  EXPECT_EQ(TimesPlayed("meow"), 11);

  // At half speed 1.9 windows of real time are 0.95 of game time, so the limit still holds.
  // Another 0.2 brings it to 1.05, and ten of the next eleven requests get through, making 20.
  Time::SetTimeScale(0.5f);
  host.Step(1, ToTicks(window * 1.9));
  PlayTimes(Regular, 1);
  EXPECT_EQ(TimesPlayed(Regular), 10);
  host.Step(1, ToTicks(window * 0.2));
  PlayTimes(Regular, 11);
  EXPECT_EQ(TimesPlayed(Regular), 20);
}

TEST_F(AudioPlayerTest, AScaledSoundIsAnOrdinaryOneAndStopSoundEndsAllOfThose) {
  PlayTimes(Regular, 10);
  player->PlaySound(Regular, 0.7f);
  player->PlaySound("meow");
  // The id given here was never played, yet entries 10 and 11 stop: the call ends all ordinary
  // sounds whatever its argument. The ten limited plays before them go on.
  player->StopSound("sticker_shaking");
  ASSERT_EQ(plays().size(), 12u);
  EXPECT_FLOAT_EQ(plays()[10].volume, 0.7f);
  for (std::size_t i = 0; i < plays().size(); ++i) EXPECT_EQ(plays()[i].stopped, i >= 10) << i;
}

TEST_F(AudioPlayerTest, UnknownIdsAndSoundSwitchedOffDoNothing) {
  for (const char* id : {"", "nothing", "MEOW"}) player->PlaySound(id);
  player->PlaySound("meow");
  player->SetIsEnableSound(false);
  player->PlaySound("meow");
  player->PlaySound(Regular);
  player->PlaySound("meow", 0.5f);
  // With sound switched off, stopping does nothing either, so the one "meow" played earlier must
  // still be running.
  player->StopSound("meow");
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_FALSE(plays()[0].stopped);
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
}

TEST_F(AudioPlayerTest, TheSwitchesOutliveARestartAndOnlySoundIsRewrittenUnchanged) {
  Settings().DeleteKey("is_enable_sound");
  Settings().DeleteKey("is_enable_music");
  // Both switches are already on. Setting sound again still writes its key, while music returns
  // without writing.
  player->SetIsEnableSound(true);
  player->SetIsEnableMusic(true);
  EXPECT_TRUE(Settings().HasKey("is_enable_sound"));
  EXPECT_FALSE(Settings().HasKey("is_enable_music"));

  player->SetIsEnableSound(false);
  player->SetIsEnableMusic(false);
  // The restart drops the player, so the values read below can only have come from the settings.
  host.Restart();
  EXPECT_FALSE(G::AudioPlayer());
  InstallAudioPlayer();
  EXPECT_FALSE(G::AudioPlayer()->IsEnableSound());
  EXPECT_FALSE(G::AudioPlayer()->IsEnableMusic());
}

TEST_F(AudioPlayerTest, TheSameLoopGoesOnThroughAPauseAndAnotherReplacesIt) {
  player->PlayLoopBackgroundMusic(Hub);
  host.Step(2, std::chrono::minutes(1));
  // Asking for the loop that is already playing must not start it over, hence a single play in the
  // list.
  player->PlayLoopBackgroundMusic(Hub);
  player->PauseLoopBackgroundMusic();
  EXPECT_TRUE(plays().at(0).paused);
  player->ResumeLoopBackgroundMusic();
  ASSERT_EQ(plays().size(), 1u);
  EXPECT_FALSE(plays()[0].paused);

  player->PlayLoopBackgroundMusic(Sudoku);
  EXPECT_TRUE(plays()[0].stopped);
  EXPECT_TRUE(plays().at(1).loop);
  EXPECT_EQ(plays()[1].volume, 0.5f);
}

TEST_F(AudioPlayerTest, TheMusicSwitchRemembersTheMusicUntilItIsStopped) {
  player->SetIsEnableMusic(false);
  player->PlayLoopBackgroundMusic(Hub);
  EXPECT_EQ(TimesPlayed(Hub), 0);
  // The hub music was asked for while the switch was off, so turning it on starts play 0. Off and
  // on again stops that one and starts play 1.
  player->SetIsEnableMusic(true);
  player->SetIsEnableMusic(false);
  EXPECT_TRUE(plays().at(0).stopped);
  player->SetIsEnableMusic(true);
  EXPECT_EQ(TimesPlayed(Hub), 2);

  player->StopLoopBackgroundMusic();
  player->SetIsEnableMusic(false);
  // Stopping the loop also forgets it, so the switch has nothing to bring back and the count stays
  // at 2.
  player->SetIsEnableMusic(true);
  EXPECT_EQ(plays().size(), 2u);
}

TEST_F(AudioPlayerTest, PlainMusicRestartsAndIgnoresTheMusicVolume) {
  player->PlayLoopBackgroundMusic(Hub);
  player->PlayBackgroundMusic(Sudoku);
  player->PlayBackgroundMusic(Sudoku);
  // Only the loop at index 0 follows this volume; the plain music at index 2 stays at 1.
  player->SetMusicVolume(0.25f);
  ASSERT_EQ(plays().size(), 3u);
  EXPECT_EQ(plays()[0].volume, 0.25f);
  EXPECT_TRUE(plays()[1].stopped);
  EXPECT_EQ(plays()[2].volume, 1);
  EXPECT_FALSE(plays()[2].loop);
}

}  // namespace
