/*
 * Saves and loads a small record through LocalPersistentService and checks the bytes on disk, the
 * encryption around them and the date format. Most tests share one service and one file in the
 * host's data folder, and the fixture puts the key in the environment for the length of a test.
 * Files are also written directly, to show what a load accepts and that a refused file stays as it
 * was.
 */
#include <gmock/gmock.h>

#include "framework/userdata/Iso8601.h"
#include "framework/userdata/LocalPersistentService.h"
#include "platform/core/LocalClock.h"
#include "platform/testing/HeadlessHost.h"
#include "tests/support/FailingWrites.h"
#include "tests/support/OpensslCommand.h"

namespace QUserData {
namespace {

using namespace engine;

struct Note {
  enum class Mood { Calm, Glad };

  int Count = 1;
  float X = -4.34f;
  Mood Feeling = Mood::Glad;
  std::vector<std::string> Tags{"né"};

  // The order here is the order in the JSON, whatever the order of the members: X comes before
  // Count.
  static void Fields(auto& self, auto&& field) {
    field("X", self.X);
    field("Count", self.Count);
    field("Feeling", self.Feeling);
    field("Tags", self.Tags);
  }
};

constexpr const char* DefaultNote = R"({"X":-4.34,"Count":1,"Feeling":1,"Tags":["né"]})";
constexpr const char* Key = "the_key_of_this_test_0123456789_";

struct Persistence : testing::Test {
  HeadlessHost host;
  // Declared after host and before service, since it is built from the one and passed to the
  // other.
  const std::string path = (host.dataFolder() / "note").string();
  LocalPersistentService<Note> service{path};

  // Runs after service is constructed, so constructing it must not need the key.
  Persistence() { setenv("KIVO_PROFILE_KEY", Key, 1); }
  ~Persistence() override { unsetenv("KIVO_PROFILE_KEY"); }
};

TEST_F(Persistence, TheFirstLoadWritesAFileThatOpensslReads) {
  service.Load();
  const std::string first = Files::Read(path);
  EXPECT_EQ(test_support::DecryptWithOpenssl(path, Key), DefaultNote);
  service.Save();
  EXPECT_NE(Files::Read(path), first) << "each save has its own vector";
  EXPECT_EQ(test_support::DecryptWithOpenssl(path, Key), DefaultNote);
}

TEST_F(Persistence, TheContainerHoldsTextsOfEveryLength) {
  // 44 Base64 characters are 32 bytes: 16 for the vector and one padded block of 16.
  EXPECT_EQ(EncryptionUtil::Encrypt("{}").size(), 44u);
  // Lengths up to 49 pass 16, 32 and 48, where the text fills its blocks exactly and padding needs
  // one more.
  for (std::size_t length = 1; length < 50; ++length) {
    const std::string text(length, 'x');
    EXPECT_EQ(EncryptionUtil::Decrypt(EncryptionUtil::Encrypt(text)), text);
  }
  EXPECT_THROW(EncryptionUtil::Encrypt(""), ArgumentMissingError);
  EXPECT_THROW(EncryptionUtil::Decrypt(""), ArgumentMissingError);
}

TEST_F(Persistence, LoadingKeepsDefaultsSkipsStrangersAndHappensOnce) {
  Files::WriteAtomically(path,
                         "\xEF\xBB\xBF" + EncryptionUtil::Encrypt(R"({"Count":5,"Tags":null,"Gone":[1]})") + "\n");
  service.Load();
  EXPECT_EQ(service.ToRaw(), R"({"X":-4.34,"Count":5,"Feeling":1,"Tags":["né"]})");
  service.Get().Count = 6;
  // A second load doesn't read the file again, or Count would be back at 5.
  service.Load();
  EXPECT_EQ(service.Get().Count, 6);
}

TEST_F(Persistence, RenewRunsTheHookBeforeItSaves) {
  LocalPersistentService<Note> plain(path, R"({"Count":2,"Tags":[]})", false);
  // Already written by the constructor, and as plain JSON because of the false.
  EXPECT_EQ(Files::Read(path), R"({"X":-4.34,"Count":2,"Feeling":1,"Tags":[]})");
  plain.OnInitDefaultValue = [](Note& note) { note.Count = 9; };
  plain.Renew();
  // Tags shows that Renew starts from the type's own defaults and not from the text given above;
  // Count shows that the hook's change reached the file.
  EXPECT_THAT(Files::Read(path), testing::HasSubstr(R"("Count":9,"Feeling":1,"Tags":["né"])"));
}

TEST_F(Persistence, AFileThatFailsToLoadIsNeverWrittenOver) {
  const std::string good = EncryptionUtil::Encrypt(DefaultNote);
  for (const std::string& bad :
       {std::string(DefaultNote), good.substr(0, 64), good.substr(0, 60), EncryptionUtil::Encrypt("null"),
        EncryptionUtil::Encrypt("{"), EncryptionUtil::Encrypt(R"({"Count":1.5})")}) {
    Files::WriteAtomically(path, bad);
    EXPECT_THROW(service.Load(), FormatError) << bad;
    EXPECT_THROW(service.Get(), InvalidStateError);
    EXPECT_THROW(service.Save(), InvalidStateError);
    EXPECT_EQ(Files::Read(path), bad);
  }
}

TEST_F(Persistence, AFailedSaveLeavesTheOldFile) {
  service.Load();
  service.Get().Count = 2;
  {
    const test_support::FailingWrites diskFull;
    EXPECT_THROW(service.Save(), IoError);
  }
  // Count is 2 in memory, but the file still has the 1 from the first load.
  EXPECT_EQ(EncryptionUtil::Decrypt(Files::Read(path)), DefaultNote);
}

TEST_F(Persistence, DateTimesKeepTheirTicksAndKindInAnyZone) {
  using Kind = DateTime::Kind;
  const DateTime noon(2024, 2, 29, 12, 5, 9);
  // Minus 210 minutes is the -03:30 expected for the local time below.
  LocalClock::Set(noon, std::chrono::minutes(-210));
  const std::pair<DateTime, const char*> cases[] = {
      {DateTime(), "0001-01-01T00:00:00"},
      {noon.WithKind(Kind::Local), "2024-02-29T12:05:09-03:30"},
      {noon.WithKind(Kind::Utc) + std::chrono::milliseconds(250), "2024-02-29T12:05:09.25Z"},
      {noon + DateTime::Duration(1), "2024-02-29T12:05:09.0000001"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(Iso8601::Format(value), text);
    EXPECT_EQ(Iso8601::Parse(text), value) << text;
    EXPECT_EQ(Iso8601::Parse(text).kind(), value.kind()) << text;
  }
  // 99 nanoseconds are less than a tick and are cut off. The offset, here without a colon, doesn't
  // shift the clock time.
  EXPECT_EQ(Iso8601::Parse("2024-02-29T12:05:09.000000099+0700"), noon);
  for (const char* bad : {"", "2024-02-30T00:00:00", "2024-02-29", "2024-02-29T12:05:09.", "2024-02-29T12:05:09Zx"}) {
    EXPECT_THROW(Iso8601::Parse(bad), FormatError) << bad;
  }
}

}  // namespace
}  // namespace QUserData
