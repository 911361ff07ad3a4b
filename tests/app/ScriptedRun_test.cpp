/*
 * Drives the game through its command line, headless, and judges a run by its exit status, its log
 * and the files it leaves. The fixture gives a run a folder by name, so runs with different names
 * have separate saves and screenshots. Input scripts all go into one shared file, so a script has
 * to be played before the next is written. The test of the command line stays with the parser and
 * starts no game.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "framework/userdata/EncryptionUtil.h"
#include "platform/core/Errors.h"
#include "platform/files/Files.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TemporaryFolder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Arguments = std::vector<std::string>;
namespace fs = std::filesystem;

// Whole headless runs of the game, each in a folder of its own below a temporary one.
struct ScriptedRun : testing::Test {
  // Names a place only and creates nothing. The dump test uses it for a plain file beside the run
  // folders.
  fs::path Folder(const std::string& name) const { return folder.path() / name; }

  // Runs with `arguments` after the data folder and screenshot of the run `name`.
  // Returns the run's exit status.
  int Run(const std::string& name, Arguments arguments) {
    // The common options go in front and the test's own follow, so a test names only what differs
    // between its runs.
    arguments.insert(arguments.begin(),
                     {"--headless", "--data-dir", Folder(name) / "data", "--screenshot", Folder(name) / "shot.png"});
    // A script that cannot be read leaves this call as an exception, while a script step that
    // fails during play comes back as an exit status.
    return Game::Run(CommandLine::Parse(arguments));
  }

  // What a run leaves: the last frame, and every file of the data folder with the profile decrypted.
  std::map<std::string, std::string> Outcome(const std::string& name) const {
    const fs::path data = Folder(name) / "data";
    std::map<std::string, std::string> outcome{{"screenshot", Files::Read(Folder(name) / "shot.png")}};
    // Goes into subfolders too, so the keys are paths relative to the data folder, such as
    // analytics/app_events.jsonl. The screenshot lies beside that folder and therefore has a key
    // of its own.
    for (const auto& file : fs::recursive_directory_iterator(data)) {
      if (!file.is_regular_file()) continue;
      const std::string bytes = Files::Read(file.path());
      outcome[fs::relative(file.path(), data)] =
          file.path().filename() == "218638612381263811112223" ? QUserData::EncryptionUtil::Decrypt(bytes) : bytes;
    }
    return outcome;
  }

  // Each call replaces the same input.txt, which lies outside the run folders so that several runs
  // can share one script.
  fs::path WriteScript(const std::string& text) const {
    const fs::path file = folder.path() / "input.txt";
    Files::WriteAtomically(file, text);
    return file;
  }

  LogCapture log;
  TemporaryFolder folder;
};

TEST(CommandLine, ReadsASeedAndALocalTime) {
  // Both values sit on an edge: 4294967295 is the largest number 32 bits hold, and 29 February
  // exists in 2024.
  const auto line = CommandLine::Parse({"--seed", "4294967295", "--now", "2024-02-29T23:59:58"});
  EXPECT_EQ(line.seed, 4294967295u);
  EXPECT_EQ(line.now, DateTime(2024, 2, 29, 23, 59, 58));
  // Each refused value is close to a good one: 4294967296 is one too many for 32 bits, 2023 has no
  // 29 February, and "+024" fills the four places of a year without being four digits. A lenient
  // number or date reader would let some of them through.
  for (const Arguments& arguments : {Arguments{"--seed", "-1"},
                                     {"--seed", "4294967296"},
                                     {"--seed", "7 "},
                                     {"--now", "2023-02-29T10:00:00"},
                                     {"--now", "2024-05-15 10:00:00"},
                                     {"--now", "2024-05-15T24:00:00"},
                                     {"--now", "2024-5-15T10:00:00"},
                                     {"--now", "+024-05-15T10:00:00"},
                                     {"--now", "2024-05-15T10:00"}}) {
    EXPECT_THROW(CommandLine::Parse(arguments), ArgumentError) << arguments.back();
  }
}

TEST_F(ScriptedRun, RepeatsFrameForFrameWithTheSameSeedClockAndInput) {
  // Short enough to end on the loading screen, whose cat picks its animation at random.
  const std::string input = WriteScript("10 tap 270 480\n20 down 100 500\n25 move 300 700\n30 up 300 700\n");
  const Arguments options{"--frames", "62", "--now", "2024-05-15T10:00:00", "--input", input};
  // "first" and "again" differ in nothing but their folder. "other" changes only the seed, which
  // shows that the seed does reach the picture.
  for (const auto& [name, seed] : {std::pair{"first", "1"}, {"again", "1"}, {"other", "2"}}) {
    Arguments arguments = options;
    arguments.insert(arguments.end(), {"--seed", seed});
    Run(name, arguments);
  }

  const auto first = Outcome("first"), again = Outcome("again"), other = Outcome("other");
  // Without this list, two runs that left hardly any files would still pass the comparison below.
  for (const char* kept :
       {"218638612381263811112223", "settings.db", "analytics/event_logging.jsonl", "analytics/app_events.jsonl",
        "analytics/session_analytics.jsonl", "analytics/attribution.jsonl", "remote_config_cache.json"}) {
    EXPECT_TRUE(first.contains(kept)) << kept;
  }
  // The comparison is made inside EXPECT_TRUE so that a failure names the file instead of printing
  // a whole image or database. at() throws when the second run lacks a file that the first one
  // left.
  for (const auto& [what, content] : first) EXPECT_TRUE(content == again.at(what)) << what << " differs";
  EXPECT_FALSE(first.at("screenshot") == other.at("screenshot"));
}

TEST_F(ScriptedRun, TheClockRunsOnFromTheGivenTimeIntoTheNextDay) {
  // At sixty frames a second, 120 frames are two seconds, so midnight passes halfway through the
  // run.
  Run("late", {"--frames", "120", "--seed", "1", "--now", "2024-05-15T23:59:59"});

  // The player joined at the first frame, on the 15th, and the session began after a second of loading, on the 16th:
  // a return on the day after joining.
  const std::string events = Files::Read(Folder("late") / "data" / "analytics" / "event_logging.jsonl");
  EXPECT_THAT(events, HasSubstr(R"({"name":"TIME_OF_DAY","type":"int64","value":0})"));
  EXPECT_THAT(events, HasSubstr("DAY_1_RETURN"));
}

TEST_F(ScriptedRun, TapsWhatItFindsAndStopsWithStatusThreeAtWhatNeverCameUp) {
  const auto input = [&](const std::string& script) { return std::string(WriteScript(script)); };
  EXPECT_EQ(
      Run("found", {"--frames", "60", "--input", input("1 wait-for Kivo 100\n5 tap-on Caption\n9 tap-on Loading\n")}),
      0);
  // The capture lasts for the whole test, so this check has to stand before the runs that are
  // meant to fail.
  EXPECT_THAT(log.Errors(), testing::Not(testing::Contains(HasSubstr("input script"))));

  const std::string waiting =
      input("1 wait-for Kivo 100\n# the hub is not built yet\n10 wait-for Home 30\n20 tap-on Play\n");
  EXPECT_EQ(Run("waited", {"--frames", "600", "--input", waiting}), Game::ScriptFailed);
  EXPECT_THAT(log.Errors(),
              testing::Contains(HasSubstr(
                  "line 3 of the input script: nothing named or showing 'Home' could be hit within 30 frames")));
  EXPECT_TRUE(fs::exists(Folder("waited") / "shot.png")) << "the screen it stopped on";

  // A tap-on gets no number of frames to wait, so a target missing at its frame ends the run.
  EXPECT_EQ(Run("tapped", {"--frames", "60", "--input", input("20 tap-on Play\n")}), Game::ScriptFailed);
  EXPECT_THAT(log.Errors(),
              testing::Contains(HasSubstr("line 1 of the input script: nothing named or showing 'Play'")));
}

TEST_F(ScriptedRun, RefusesAScriptItCannotReadBeforeTheGameStarts) {
  // Frames must not go backwards from line to line; here 10 is followed by 5.
  const std::string input = WriteScript("10 tap 1 2\n5 tap-on Play\n");
  EXPECT_THAT(
      [&] {
        Run("garbage", {"--frames", "60", "--input", input});
      },
      testing::ThrowsMessage<FormatError>(HasSubstr("line 2 of the input script: frame 5 comes before")));
  // No profile on disk shows that the script was refused before the game could save anything.
  EXPECT_FALSE(fs::exists(Folder("garbage") / "data" / "218638612381263811112223"));
}

TEST_F(ScriptedRun, DumpsTheLoadingScreensBarAndTextsWithTheirRectangles) {
  const fs::path dump = Folder("dump.json");
  // Half a second of play, so the loading screen is still up when the elements are dumped. The
  // rest of the test reads the dump, hence ASSERT.
  ASSERT_EQ(Run("dumped", {"--frames", "30", "--dump-ui", dump}), 0);
  const auto screen = nlohmann::json::parse(Files::Read(dump));
  EXPECT_EQ(screen.at("scene"), "Entrance");
  EXPECT_THAT(screen.at("views"), IsEmpty()) << "no screen of the manager is open before the hub";

  std::map<std::string, nlohmann::json> byPath;
  for (const auto& element : screen.at("elements")) byPath[element.at("path")] = element;
  const auto& bar = byPath.at("Canvas/LoadingScreen/Track/Bar");
  EXPECT_EQ(bar.at("kind"), "image");
  EXPECT_EQ(bar.at("name"), "Bar");
  const auto& caption = byPath.at("Canvas/LoadingScreen/Caption");
  EXPECT_EQ(caption.at("kind"), "text");
  EXPECT_EQ(caption.at("text"), "Loading");
  EXPECT_EQ(caption.at("hit"), true);
  EXPECT_EQ(byPath.at("Canvas/LoadingScreen/Title").at("text"), "Kivo");
  for (const auto* element : {&bar, &caption}) {
    const auto& rect = element->at("rect");
    // The rectangles are measured in a screen 540 wide and 960 high, from the top left; the bar is
    // then expected below 480, the middle.
    const double x = rect.at("x"), y = rect.at("y"), width = rect.at("width"), height = rect.at("height");
    EXPECT_TRUE(x >= 0 && y >= 0 && width > 0 && height > 0 && x + width <= 540 && y + height <= 960) << rect;
  }
  // The bar lies across the lower half of the screen, from the top left.
  EXPECT_GT(bar.at("rect").at("y").get<double>(), 480);
  EXPECT_GT(bar.at("rect").at("width").get<double>(), 10 * bar.at("rect").at("height").get<double>());
}

}  // namespace
