/*
 * Runs the real desktop device against a private home folder, with a small script standing in for
 * the program that opens links. Environment variables point the device there and are put back
 * after each test.
 */
#include "platform/device/DesktopDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/files/Files.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for its own lifetime, then restores the earlier value, or removes
// the variable if there was none. The name is kept as a pointer, so it must outlive the object;
// here it is a literal.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() { previous_ ? ::setenv(name_, previous_->c_str(), 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A home and a search path of its own keep the real pictures folder and the real browser out of reach.
struct DesktopDevice : testing::Test {
  HeadlessHost host;
  const fs::path home = host.dataFolder();
  ScopedVariable homeVariable{"HOME", home}, configVariable{"XDG_CONFIG_HOME", home}, pathVariable{"PATH", home};
};

TEST_F(DesktopDevice, HandsALinkToTheOpenerAsOneUntouchedArgument) {
  // Writes the number of arguments and the first of them to a file.
  Files::WriteAtomically(home / "xdg-open", "#!/bin/sh\nprintf '%s %s\\n' $# \"$1\" >\"$HOME/opened\"\n");
  fs::permissions(home / "xdg-open", fs::perms::owner_all);
  UseDesktopDevice();

  // A shell would expand or split this; arriving whole, as argument 1 of 1, proves that none
  // interpreted it.
  const std::string url = "https://a.example/?a=$(id)&b=`id`;c='*'";
  EXPECT_TRUE(Application::OpenURL(url));
  // The script runs as a process of its own. Waiting for the final newline avoids reading a
  // half-written file.
  ASSERT_TRUE(host.PumpUntil([&] { return Files::TryRead(home / "opened").value_or("").ends_with('\n'); }));
  EXPECT_EQ(Files::Read(home / "opened"), "1 " + url + "\n");
}

TEST_F(DesktopDevice, FindsTheUsersPicturesFolder) {
  // $HOME is expanded and an absolute path taken as it is. Comments and relative paths do not
  // count, which leaves the default, Pictures in the home folder.
  const std::pair<const char*, fs::path> cases[] = {
      {"XDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n", home / "Meine Bilder"},
      {"XDG_PICTURES_DIR=\"/media/photos\"\n", "/media/photos"},
      {"# XDG_PICTURES_DIR=\"/old\"\nXDG_PICTURES_DIR=\"relative\"\n", home / "Pictures"},
  };
  for (const auto& [userDirs, expected] : cases) {
    Files::WriteAtomically(home / "user-dirs.dirs", userDirs);
    UseDesktopDevice();
    EXPECT_EQ(Device::Get().picturesFolder, expected);
  }
}

}  // namespace
}  // namespace engine
