/*
 * Saves small two-colour pictures through PhotoAlbum under a HeadlessHost and checks the files,
 * the error text and the permission state that result. The fixture's Save drives a whole save: it
 * starts one, expects no callback yet, steps the host a frame and returns the text the callback
 * received, with an empty string meaning success. The tests then look below the host's Pictures
 * folder or in its log.
 */
#include "platform/device/PhotoAlbum.h"

#include <SDL_surface.h>
#include <gmock/gmock.h>

#include "platform/device/Device.h"
#include "platform/files/Files.h"
#include "platform/render/Texture.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Permission = PhotoAlbum::Permission;
using testing::HasSubstr;

struct Album : testing::Test {
  // Red above, blue below.
  static std::shared_ptr<Texture> Picture(int width, int height) {
    std::string pixels;
    // i / width is the row, so the first height / 2 rows are red. The length of 3 is passed
    // because the literals hold zero bytes, at which a plain append would stop.
    for (int i = 0; i < width * height; ++i) pixels.append(i / width < height / 2 ? "\xff\0\0" : "\0\0\xff", 3);
    return Texture::FromRgb24(width, height, pixels);
  }

  // The error text that the callback is given.
  std::string Save(const std::string& album, const std::string& fileName, int width = 8, int height = 8) {
    std::optional<std::string> result;
    PhotoAlbum::SaveImage(*Picture(width, height), album, fileName, [&](const std::string& error) { result = error; });
    // The optional tells "not called yet" from "called with an empty text", which a plain string
    // could not. Without a callback by the end of the step, value() throws and the test fails.
    EXPECT_FALSE(result) << "called back before SaveImage returned";
    host.Step();
    return result.value();
  }

  HeadlessHost host;
  // Initialised from host, so it has to stay declared after it.
  const fs::path pictures = host.dataFolder() / "Pictures";
};

TEST_F(Album, SavesAJpegThatDecodesToTheSamePicture) {
  EXPECT_EQ(Save("Cats", "w_01.jpg"), "");
  // The same name again at another size: the second picture replaces the first, so the folder
  // still holds one file and that file measures 123 by 269.
  EXPECT_EQ(Save("Cats", "w_01.jpg", 123, 269), "");
  EXPECT_EQ(std::distance(fs::directory_iterator(pictures / "Cats"), {}), 1);

  const std::string bytes = Files::Read(pictures / "Cats" / "w_01.jpg");
  EXPECT_TRUE(bytes.starts_with("\xff\xd8"));
  // A baseline JPEG quantisation table has 64 one-byte entries, so a table of all ones shows up as
  // 64 bytes of 1 in a row.
  EXPECT_NE(bytes.find(std::string(64, '\x01')), std::string::npos) << "quality 100 quantises by 1 throughout";
  const auto saved = Texture::Decode(bytes);
  EXPECT_EQ(saved->width(), 123);
  EXPECT_EQ(saved->height(), 269);
  saved->ReadPixels([](SDL_Surface& pixels) {
    ASSERT_EQ(pixels.format->format, SDL_PIXELFORMAT_RGB24) << "as the JPEG decodes";
    const auto* topLeft = static_cast<const std::uint8_t*>(pixels.pixels);
    // JPEG is lossy, so just the high four bits are compared: red has to be at least 240, green
    // and blue below 16. The top row being red also shows that the picture was not stored upside
    // down.
    EXPECT_EQ(topLeft[0] & 0xf0, 0xf0);
    EXPECT_EQ(topLeft[1] & 0xf0, 0);
    EXPECT_EQ(topLeft[2] & 0xf0, 0);
  });
}

TEST_F(Album, RefusesNamesThatAreNotPlain) {
  const std::pair<const char*, const char*> cases[] = {{"..", "a.jpg"},      {"", "a.jpg"},     {"a/b", "a.jpg"},
                                                       {"Cats", "../a.jpg"}, {"Cats", "a.png"}, {"Cats", ""}};
  for (const auto& [album, fileName] : cases) EXPECT_NE(Save(album, fileName), "") << album << " " << fileName;
  // A refused name must not leave even an empty folder behind.
  EXPECT_FALSE(fs::exists(pictures));
}

TEST_F(Album, ReportsAFolderItCannotWriteTo) {
  // With a regular file where the Pictures folder belongs, no album folder can be created below
  // it.
  Files::WriteAtomically(pictures, "a file in the way");
  EXPECT_THAT(Save("Cats", "a.jpg"), HasSubstr("Cannot save 'a.jpg'"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Cannot save 'a.jpg'"));
}

TEST_F(Album, ARefusedPermissionStaysRefusedAndBlocksSaving) {
  EXPECT_EQ(PhotoAlbum::RequestPermission(), Permission::Granted);

  Device::Get().photoPermission = Permission::ShouldAsk;
  Device::Get().photoPermissionAnswer = Permission::Denied;
  EXPECT_EQ(PhotoAlbum::RequestPermission(), Permission::Denied);
  // The stored refusal decides from here on: a changed answer has no effect, because the state is
  // no longer ShouldAsk.
  Device::Get().photoPermissionAnswer = Permission::Granted;
  EXPECT_EQ(PhotoAlbum::RequestPermission(), Permission::Denied);
  EXPECT_THAT(Save("Cats", "a.jpg"), HasSubstr("permission"));
}

}  // namespace
}  // namespace engine
