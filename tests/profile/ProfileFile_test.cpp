/*
 * Covers the profile's life on disk: its exact encrypted contents, when a change is written, and
 * what happens when the file, the key, the cipher library or the disk fails. StartProfile starts
 * the game, from given JSON or from what is already stored; the tests then change the profile, let
 * time pass, quit or restart, and look at the file. Two outcomes are kept apart throughout. A file
 * that cannot be read is moved aside and a new profile begins, while a missing cipher or a
 * malformed key stops the start and leaves the file alone.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include "BuildSettings.h"
#include "platform/core/LocalClock.h"
#include "platform/crypto/Crypto.h"
#include "tests/support/Corpus.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/OpensslCommand.h"
#include "tests/support/PlayerProfile.h"

namespace Profile {
namespace {

using namespace engine;
using namespace testing;
using namespace test_support;

struct ProfileFile : Test {
  HeadlessHost host;
  // Read after the host is constructed, since members are initialised in order of declaration.
  const std::string path = C::FilePaths::Profile();

  // The environment belongs to the process, so a key left set by a test that ended early would
  // reach the tests after it.
  ~ProfileFile() override { unsetenv("KIVO_PROFILE_KEY"); }

  // Whether the file is rewritten once the wait has run out; every write has a new vector.
  bool AsksForSave(const std::function<void()>& operation) {
    // Pausing and resuming comes before the first read, so that a change still waiting from
    // earlier is not counted as this operation's.
    host.engine().SetPaused(true);
    host.engine().SetPaused(false);
    const std::string before = Files::Read(path);
    operation();
    // 101 steps of 300 ms are 30.3 seconds, just past the thirty-second wait.
    host.Step(101, std::chrono::milliseconds(300));
    return Files::Read(path) != before;
  }
};

TEST_F(ProfileFile, OpensslReadsWhatTheGameWrote) {
  // The stored reset is from 08:00 on the same local date, so the start keeps the given challenge
  // instead of rolling new ones.
  LocalClock::Set(DateTime(2024, 5, 15, 12), std::chrono::hours(7));
  ProfileService& profile = StartProfile(host, R"({"Gold":5,"Rooms":[{"Id":1}],"DailyChallenges":[{"Id":1,"GameId":4}],
      "LastTimeResetDailyChallenge":"2024-05-15T08:00:00.1234567+07:00"})");
  profile.UnlockSticker(11, 0);
  // The third coordinate is not stored, and the whole number 2 is written as 2.0.
  profile.UpdateStickerPosition(11, {-4.34f, 2, 9});
  // Deals two entries, for stickers 11 and 1. Removing 1 on the next line leaves the single entry
  // expected in the file.
  profile.AddStickerFishForTutorial();
  profile.RemoveStickerFish(1);
  profile.BuyWallpaperPack("wallpaper_pack_02");
  // Quitting writes the waiting changes at once; no time is stepped before the file is read.
  host.engine().Quit();

  EXPECT_EQ(path, host.dataFolder() / "218638612381263811112223");
  // Compares the whole text, so field order, number format and default values are all fixed by it.
  // The unknown "Rooms" field is dropped, and the seven decimals of the reset time come back
  // unchanged.
  EXPECT_EQ(DecryptWithOpenssl(path, build_settings::ProfileKey),
            R"({"InstanceId":1,"Gold":5,"Silver":0,"DoubleCoin":0,"ExtraLife":0,"HasPassTutorial":false,)"
            R"("MiniGameCount":0,"DailyChallenges":[{"Id":1,"GameId":4,"ChallengeType":-1,"IsCompleted":false,)"
            R"("CompletePercent":0,"CompleteValue":0,"IsReceivedReward":false}],)"
            R"("Stickers":[{"Id":11,"PlaygroundId":0,"PositionX":-4.34,"PositionY":2.0,"IsUpdatePosition":true}],)"
            R"("LastTimeResetDailyChallenge":"2024-05-15T08:00:00.1234567+07:00",)"
            R"("LastTimeSpinLuckyDraw":"0001-01-01T00:00:00","UnlockPlaygroundCount":1,)"
            R"("LastTimeResetStickerFish":"0001-01-01T00:00:00",)"
            R"("CurrentStickerFishIds":[{"Id":11,"CurrencyType":0,"RemainValue":-1,"Enabled":true}],)"
            R"("LastTimeResetDailyReward":"0001-01-01T00:00:00","LastTimeClaimDailyReward":"0001-01-01T00:00:00",)"
            R"("LastClaimDailyRewardItemId":-1,"WallpaperPacks":["wallpaper_pack_02"],"IsBuySpecialSticker":false,)"
            R"("CurrentDailyChallengeId":0,"NeedShowUnlockPlayground":false,"NeedShowDailyChallengeCompleted":false,)"
            R"("TutorialStep":0,"PlayTimes":0})");
}

TEST_F(ProfileFile, ARestartKeepsListOrderAndExactTicks) {
  ProfileService& before = StartProfile(host);
  // One tick past the current time, which any rounding on the way to the file would lose.
  const DateTime spun = LocalClock::Now() + DateTime::Duration(1);
  before.SetLastTimeSpinLuckyDraw(spun);
  // Neither ascending nor descending, so a list sorted while saving or loading would show.
  for (const int id : {11, 2, 7}) before.UnlockSticker(id, 0);
  // The changes must be on disk after this, although no time has been stepped. The reference from
  // the first start is not used again.
  host.Restart();

  const ProfileService& after = StartProfile(host);
  EXPECT_EQ(after.LastTimeSpinLuckyDraw(), spun);
  EXPECT_EQ(after.GetStickerUnlockString(), "Sticker011_Sticker002_Sticker007");
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

TEST_F(ProfileFile, OneWriteFollowsThirtySecondsAfterTheFirstChange) {
  ProfileService& profile = StartProfile(host);
  host.Advance(31);  // the day's roll is saved first
  const std::string before = Files::Read(path);
  profile.AddGold(1);
  // The second change comes 29.9 seconds after the first and does not start the wait again: 0.1
  // seconds later both are in one write, 1 + 2 = 3 gold. The following minute brings no further
  // write.
  host.Advance(29.9);
  profile.AddGold(2);
  EXPECT_EQ(Files::Read(path), before);

  host.Advance(0.1);
  const std::string written = Files::Read(path);
  EXPECT_THAT(ReadProfile(), HasSubstr(R"("Gold":3,)"));
  host.Advance(60);
  EXPECT_EQ(Files::Read(path), written);
}

TEST_F(ProfileFile, OnlyChangesAskForASave) {
  ProfileService& p = StartProfile(host, R"({"UnlockPlaygroundCount":2})");
  const auto fish = [](int id) { return std::make_shared<ProfileData::StickerFish>(id, 1, 60); };
// Wraps the operation in a lambda and prints its source text on failure. A comma outside
// parentheses would split the operation into two macro arguments.
#define EXPECT_SAVE(saves, operation) EXPECT_EQ(AsksForSave([&] { operation; }), saves) << #operation
  EXPECT_SAVE(true, p.AddGold(40));
  // The lines build on one another: the balance is 40 here, so 41 is refused without a save and
  // the next line can spend all of it.
  EXPECT_SAVE(false, EXPECT_THROW(p.ConsumeGold(41), InvalidStateError));
  EXPECT_SAVE(true, p.ConsumeGold(40));
  EXPECT_SAVE(true, p.UnlockSticker(1, 0));
  EXPECT_SAVE(false, p.UnlockSticker(1, 0));
  EXPECT_SAVE(true, p.UpdateStickerPosition(1, {}));
  // Sticker 2 has not been unlocked, so there is nothing to move.
  EXPECT_SAVE(false, p.UpdateStickerPosition(2, {}));
  EXPECT_SAVE(false, p.CheckAndUnlockPlayground());
  EXPECT_SAVE(true, p.UnlockPlayground());
  EXPECT_SAVE(false, p.UnlockPlayground());
  EXPECT_SAVE(true, p.ResetStickerFishIfAny());
  EXPECT_SAVE(false, p.ResetStickerFishIfAny());
  // Sticker 1 is the one unlocked sticker, so the deal above must contain it. After its removal
  // the same calls find no entry and ask for nothing.
  EXPECT_SAVE(true, p.UpdateStickerFish(fish(1)));
  EXPECT_SAVE(true, p.RemoveStickerFish(1));
  EXPECT_SAVE(false, p.RemoveStickerFish(1));
  EXPECT_SAVE(false, p.UpdateStickerFish(fish(1)));
  EXPECT_SAVE(true, p.ResetDailyRewardIfAny());
  EXPECT_SAVE(false, p.ResetDailyRewardIfAny());
  EXPECT_SAVE(true, p.ClaimDailyReward(0));
  EXPECT_SAVE(false, p.ResetDailyChallengeIfAny());
  EXPECT_SAVE(true, p.UpdateDailyChallenge(p.CurrentDailyChallenges()[0]));
  // A default record matches none of the stored challenges.
  EXPECT_SAVE(false, p.UpdateDailyChallenge(std::make_shared<ProfileData::DailyChallenge>()));
  EXPECT_SAVE(true, p.SetNeedShowDailyChallengeCompleted(true));
  EXPECT_SAVE(true, p.SetLastTimeSpinLuckyDraw(LocalClock::Now()));
  EXPECT_SAVE(true, p.BuyWallpaperPack("wallpaper_pack_01"));
  EXPECT_SAVE(true, p.BuySpecialSticker());
  EXPECT_SAVE(true, p.FinishTutorialStep(1));
  EXPECT_SAVE(false, p.SkipTutorialForOldUser());
  EXPECT_SAVE(false, p.ResetDataForTutorial());
  // Asks for no save by itself; in the first test its entry reaches the file along with changes
  // that do.
  EXPECT_SAVE(false, p.AddStickerFishForTutorial());
#undef EXPECT_SAVE
}

TEST_F(ProfileFile, EveryUnreadableFileIsKeptAsideAndTheGameGoesOn) {
  // Two kinds of damage: files that are bad as stored, and bad JSON that is encrypted properly and
  // fails only after decryption. The name prefix keeps the two sets from overwriting each other in
  // the map.
  auto files = ReadCorpus("profile-file");
  for (const auto& [name, text] : ReadCorpus("profile-json"))
    files["json " + name] = QUserData::EncryptionUtil::Encrypt(text);

  std::vector<std::string> written;
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    host.Restart();
    host.log().Clear();
    // Planted after the restart, so that nothing the ending session saves can replace it. The copy
    // in the list is compared with the kept files at the end.
    Files::WriteAtomically(path, written.emplace_back(bytes));
    // Five challenges show that a new profile was started and rolled, and the zero gold below
    // shows that it was also written.
    EXPECT_EQ(StartProfile(host).CurrentDailyChallenges().size(), 5u);
    EXPECT_THAT(ReadProfile(), HasSubstr(R"("Gold":0,)"));
    EXPECT_THAT(host.log().Errors(), ElementsAre(HasSubstr("The profile cannot be read")));
    EXPECT_THAT(host.log().Text(), Not(HasSubstr(build_settings::ProfileKey)));
  }

  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(host.dataFolder())) {
    if (entry.path().string().starts_with(path + ".unreadable")) kept.push_back(Files::Read(entry.path()));
  }
  // All the planted files must survive with their bytes intact, so one set aside may not overwrite
  // an earlier one. Directory order is unspecified, hence the unordered match.
  EXPECT_THAT(kept, UnorderedElementsAreArray(written));
}

TEST_F(ProfileFile, APipeAFolderOrAHugeFileInItsPlaceIsSetAsideWithoutWaiting) {
  // Opening a pipe for reading blocks until a writer appears, so the kind of file has to be found
  // out before it is opened. The folder is not empty, and the last file is one byte over the
  // limit.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"it is not a regular file", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"it is not a regular file", [&] { std::filesystem::create_directories(path + "/inside"); }},
      {"it is larger than 4 MiB", [&] { Files::WriteAtomically(path, std::string(Files::StoredFileLimit + 1, 'A')); }},
  };
  for (const auto& [reason, make] : cases) {
    SCOPED_TRACE(reason);
    host.Restart();
    host.log().Clear();
    // Clears what the previous case left, so the ".unreadable" entry found below comes from this
    // one.
    for (const std::string& file : {path, path + ".unreadable"}) std::filesystem::remove_all(file);
    make();
    EXPECT_EQ(StartProfile(host).Gold(), 0);
    EXPECT_THAT(host.log().Errors(), ElementsAre(AllOf(HasSubstr("The profile cannot be read"), HasSubstr(reason))));
    EXPECT_TRUE(std::filesystem::exists(path + ".unreadable"));
    EXPECT_THAT(ReadProfile(), HasSubstr(R"("Gold":0,)"));
  }
}

TEST_F(ProfileFile, AMalformedKeyStopsTheStartAndLeavesTheFileInPlace) {
  WriteProfile(R"({"Gold":5})");
  setenv("KIVO_PROFILE_KEY", "too_short", 1);
  EXPECT_THROW(StartProfile(host), InvalidStateError);
  host.Restart();
  unsetenv("KIVO_PROFILE_KEY");
  // Gold 5 shows that the failed start neither moved the file aside nor replaced it with a new
  // profile.
  EXPECT_EQ(StartProfile(host).Gold(), 5);
}

TEST_F(ProfileFile, WithoutTheCipherLibraryTheStartStopsAndLeavesTheFileInPlace) {
  WriteProfile(R"({"Gold":5})");
  Crypto::Use("/none-such/libcrypto.so");
  EXPECT_THROW(StartProfile(host), InvalidStateError);
  Crypto::Use("");
  // The logged error names the library that could not be loaded.
  EXPECT_THAT(host.log().Errors(), ElementsAre(HasSubstr("none-such")));
  host.Restart();
  EXPECT_EQ(StartProfile(host).Gold(), 5);
}

TEST_F(ProfileFile, AFirstWriteThatFailsIsMadeUpForLater) {
  {
    // Writes fail while this object lives. The block ends before the restart, so that the retry
    // can succeed.
    const test_support::FailingWrites diskFull;
    StartProfile(host).AddGold(5);
  }
  // One error for the failed write; the gold added afterwards logs no second one.
  EXPECT_EQ(host.log().Errors().size(), 1u);
  host.Restart();
  EXPECT_EQ(StartProfile(host).Gold(), 5);
}

}  // namespace
}  // namespace Profile
