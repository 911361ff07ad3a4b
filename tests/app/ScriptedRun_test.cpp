#include <gmock/gmock.h>

#include "app/Game.h"
#include "framework/userdata/EncryptionUtil.h"
#include "platform/core/Errors.h"
#include "platform/files/Files.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TemporaryFolder.h"

namespace {

using namespace engine;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;
namespace fs = std::filesystem;

// Whole headless runs of the game, each in a folder of its own below a temporary one.
struct ScriptedRun : testing::Test {
  fs::path Folder(const std::string& name) const { return folder.path() / name; }

  // Runs with `arguments` after the data folder and screenshot of the run `name`.
  void Run(const std::string& name, Arguments arguments) {
    arguments.insert(arguments.begin(), {"--headless", "--data-dir", Folder(name) / "data", "--screenshot",
                                         Folder(name) / "shot.png"});
    Game::Run(CommandLine::Parse(arguments));
  }

  // What a run leaves that a player or the studio would see: the last frame, the profile and the analytics.
  std::map<std::string, std::string> Outcome(const std::string& name) const {
    const fs::path data = Folder(name) / "data";
    std::map<std::string, std::string> outcome{
        {"screenshot", Files::Read(Folder(name) / "shot.png")},
        {"profile", QUserData::EncryptionUtil::Decrypt(Files::Read(data / "218638612381263811112223"))}};
    for (const auto& log : fs::directory_iterator(data / "analytics")) {
      outcome[log.path().filename()] = Files::Read(log.path());
    }
    return outcome;
  }

  fs::path WriteScript(const std::string& text) const {
    const fs::path file = folder.path() / "input.txt";
    Files::WriteAtomically(file, text);
    return file;
  }

  LogCapture log;
  TemporaryFolder folder;
};

TEST(CommandLine, ReadsASeedAndALocalTime) {
  const auto line = CommandLine::Parse({"--seed", "4294967295", "--now", "2024-02-29T23:59:58"});
  EXPECT_EQ(line.seed, 4294967295u);
  EXPECT_EQ(line.now, DateTime(2024, 2, 29, 23, 59, 58));
  for (const Arguments& arguments :
       {Arguments{"--seed", "-1"}, {"--seed", "4294967296"}, {"--seed", "7 "}, {"--now", "2023-02-29T10:00:00"},
        {"--now", "2024-05-15 10:00:00"}, {"--now", "2024-05-15T24:00:00"}, {"--now", "2024-5-15T10:00:00"},
        {"--now", "+024-05-15T10:00:00"}, {"--now", "2024-05-15T10:00"}}) {
    EXPECT_THROW(CommandLine::Parse(arguments), ArgumentError) << arguments.back();
  }
}

TEST_F(ScriptedRun, RepeatsFrameForFrameWithTheSameSeedClockAndInput) {
  const std::string input = WriteScript("30 tap 270 480\n80 down 100 500\n85 move 300 700\n90 up 300 700\n");
  const Arguments options{"--frames", "150", "--now", "2024-05-15T10:00:00", "--input", input};
  for (const auto& [name, seed] : {std::pair{"first", "1"}, {"again", "1"}, {"other", "2"}}) {
    Arguments arguments = options;
    arguments.insert(arguments.end(), {"--seed", seed});
    Run(name, arguments);
  }

  const auto first = Outcome("first"), again = Outcome("again"), other = Outcome("other");
  EXPECT_EQ(first.size(), 6u) << "a screenshot, the profile and four analytics logs";
  for (const auto& [what, content] : first) EXPECT_TRUE(content == again.at(what)) << what << " differs";
  // The loading screen's cat picks its animation at random.
  EXPECT_FALSE(first.at("screenshot") == other.at("screenshot"));
}

TEST_F(ScriptedRun, TheClockRunsOnFromTheGivenTimeIntoTheNextDay) {
  Run("late", {"--frames", "120", "--seed", "1", "--now", "2024-05-15T23:59:59"});

  // The player joined at the first frame, on the 15th, and the session began after a second of loading, on the 16th:
  // a return on the day after joining.
  const std::string events = Files::Read(Folder("late") / "data" / "analytics" / "event_logging.jsonl");
  EXPECT_THAT(events, HasSubstr(R"({"name":"TIME_OF_DAY","type":"int64","value":0})"));
  EXPECT_THAT(events, HasSubstr("DAY_1_RETURN"));
}

}  // namespace
