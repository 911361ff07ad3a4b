/*
 * Checks how Files reads and writes on a real temporary folder. TryRead and Read are run over the
 * same awkward paths, to show that they refuse for the same reasons but report differently: one
 * logs and returns nothing, the other throws IoError. A second test lets two threads replace one
 * file while it is being read.
 */
#include "platform/files/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <thread>

#include "platform/core/Errors.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

TEST(Files, OnlyARegularFileWithinTheLimitIsRead) {
  const TemporaryFolder folder;
  const auto at = [&](const char* name) { return folder.path() / name; };
  Files::WriteAtomically(at("four"), "1234");
  fs::create_directory(at("folder"));
  // Opening a pipe for reading waits for a writer, so a read that tried would never come back.
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);

  const LogCapture log;
  // The limit is inclusive: four bytes pass a limit of 4 and are refused below at a limit of 3.
  EXPECT_EQ(Files::TryRead(at("four"), 4), "1234");
  EXPECT_EQ(Files::TryRead(at("absent"), 4), std::nullopt);
  EXPECT_THAT(log.Errors(), IsEmpty()) << "an absent file is no error";

  const std::pair<const char*, const char*> refused[] = {{"four", "it is larger than 3 bytes"},
                                                         {"folder", "it is not a regular file"},
                                                         {"pipe", "it is not a regular file"}};
  for (const auto& [name, reason] : refused) {
    SCOPED_TRACE(name);
    // A new capture for each case, so that ElementsAre can insist on exactly one error line,
    // naming both the path and the reason.
    LogCapture lines;
    EXPECT_EQ(Files::TryRead(at(name), 3), std::nullopt);
    EXPECT_THAT(lines.Errors(), ElementsAre(AllOf(HasSubstr(at(name).string()), HasSubstr(reason))));
    try {
      Files::Read(at(name), 3);
      ADD_FAILURE() << "read";
    } catch (const IoError& error) {
      EXPECT_THAT(error.what(), HasSubstr(reason));
    }
  }
  // Absence is where the two differ most: TryRead treats it as a quiet nothing, Read as a failure.
  EXPECT_THROW(Files::Read(at("absent")), IoError);
}

TEST(Files, WritersThatRaceLeaveOneWholeFileAndNoTemporaries) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "shared";
  // Different letters and lengths, so that a mixed, cut or overlong file equals neither string.
  const std::string contents[] = {std::string(100'000, 'a'), std::string(50'000, 'b')};
  std::thread other([&] {
    for (int i = 0; i < 100; ++i) Files::WriteAtomically(file, contents[1]);
  });
  for (int i = 0; i < 100; ++i) {
    Files::WriteAtomically(file, contents[0]);
    const std::string read = Files::Read(file);
    // Prints the size on failure instead of up to 100,000 letters.
    EXPECT_TRUE(read == contents[0] || read == contents[1]) << read.size();
  }
  // The join has to come before the count, since a writer still at work may have its temporary
  // file in the folder. The one entry left is the shared file itself.
  other.join();
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace engine
