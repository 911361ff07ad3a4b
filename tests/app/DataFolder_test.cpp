#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "framework/userdata/EncryptionUtil.h"
#include "platform/files/Files.h"
#include "platform/testing/TemporaryFolder.h"

extern char** environ;

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

// The real program in a process of its own, headless, its standard error kept in a file. Its 2000 frames (over
// half a minute of game time, about half a second here) hold the lock long enough for the other one started with it.
class Program {
 public:
  Program(const std::filesystem::path& dataFolder, std::filesystem::path errors) : errors_(std::move(errors)) {
    const std::vector<std::string> arguments = {KIVO_PROGRAM, "--headless", "--frames",
                                                "2000",       "--data-dir", dataFolder.string()};
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
  }

  // Its exit status, once it has ended.
  int Wait() const {
    int status = 0;
    EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::vector<std::string> ErrorLines() const {
    std::vector<std::string> lines;
    std::istringstream text(Files::Read(errors_));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::filesystem::path errors_;
  pid_t pid_ = -1;
};

int PlayTimes(const std::filesystem::path& profile) {
  return nlohmann::json::parse(QUserData::EncryptionUtil::Decrypt(Files::Read(profile))).at("PlayTimes");
}

// What was seen without the lock: lost changes, a fresh profile written over by the other game, and a settings
// store that answered "database is locked".
TEST(DataFolder, OfTwoGamesStartedOnItAtOnceOneRunsAndTheOtherSaysWhyItStops) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const TemporaryFolder folder;
  const auto data = folder.path() / "data", profile = data / "218638612381263811112223";
  for (int round = 1; round <= 50; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Program first(data, folder.path() / "first.txt"), second(data, folder.path() / "second.txt");
    const int statuses[] = {first.Wait(), second.Wait()};
    ASSERT_THAT(std::vector(std::begin(statuses), std::end(statuses)), testing::UnorderedElementsAre(0, 4));
    const Program& refused = statuses[0] == 4 ? first : second;
    const Program& played = statuses[0] == 4 ? second : first;
    EXPECT_THAT(refused.ErrorLines(), ElementsAre(HasSubstr("Kivo is already running with this data folder")));
    EXPECT_THAT(played.ErrorLines(), testing::Not(testing::Contains(HasSubstr("already running"))));
    EXPECT_EQ(PlayTimes(profile), round);
  }
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("unreadable")));
  }
}

}  // namespace
