/*
 * Checks that the command line parser throws on arguments it cannot use, and that one headless
 * run, driven by parsed arguments, leaves its screenshot, profile and analytics log on disk.
 */
#include "app/Game.h"

#include <gmock/gmock.h>

#include "platform/core/Errors.h"
#include "platform/files/Files.h"
#include "platform/render/Texture.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/TemporaryFolder.h"

namespace {

using namespace engine;
using Arguments = std::vector<std::string>;

TEST(CommandLine, RefusesWhatItCannotHonour) {
  // Headless alone is refused, although the next test passes it together with a frame count; "3x"
  // must not be read as 3.
  for (const Arguments& arguments :
       {Arguments{"--fast"}, {"--headless"}, {"--frames"}, {"--frames", "0"}, {"--frames", "3x"}, {"--data-dir", ""}}) {
    EXPECT_THROW(CommandLine::Parse(arguments), ArgumentError) << arguments.back();
  }
}

TEST(Game, AHeadlessRunLeavesAScreenshotAProfileAndTheSessionStart) {
  const LogCapture log;
  const TemporaryFolder folder;
  // Neither nested folder exists beforehand, so the run has to create both.
  const auto data = folder.path() / "new" / "data", shot = folder.path() / "shot.png";
  Game::Run(CommandLine::Parse({"--headless", "--frames", "70", "--data-dir", data, "--screenshot", shot}));

  EXPECT_EQ(Texture::Decode(Files::Read(shot))->width(), 540);
  EXPECT_GT(std::filesystem::file_size(shot), 10'000u) << "a blank frame would pack far smaller";
  EXPECT_TRUE(std::filesystem::exists(data / "218638612381263811112223"));
  EXPECT_THAT(Files::Read(data / "analytics" / "event_logging.jsonl"), testing::HasSubstr("SESSION_START_MAIN"));
}

}  // namespace
