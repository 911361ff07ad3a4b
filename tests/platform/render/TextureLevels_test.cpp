/*
 * Checks that smaller copies of a picture have the right pixels, cost little memory and fail
 * quietly when the picture is damaged. Level 0 is the full size and each level below it halves
 * both sides. JPEGs reduced during decoding are compared byte by byte with ones decoded whole and
 * then halved, and a watch on SDL's memory shows that the whole picture is not held on the way.
 */
#include "platform/render/TextureLevels.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "platform/assets/AssetStore.h"
#include "platform/core/Errors.h"
#include "platform/files/Files.h"
#include "platform/render/Texture.h"
#include "platform/testing/HeadlessHost.h"
#include "tests/support/SdlMemory.h"

namespace engine {
namespace {

// Copies row by row, because the pitch may include padding whose bytes mean nothing. Expects four
// bytes a pixel.
std::string Bytes(const SDL_Surface& surface) {
  std::string bytes;
  for (int y = 0; y < surface.h; ++y) {
    bytes.append(static_cast<const char*>(surface.pixels) + y * surface.pitch, std::size_t{4} * surface.w);
  }
  return bytes;
}

// A JPEG of odd sides, in stripes, which no halving divides evenly.
std::string OddJpeg(const std::filesystem::path& folder) {
  Surface picture = NewSurface(123, 269);
  for (int y = 0; y < picture->h; ++y) {
    for (int x = 0; x < picture->w; ++x) {
      // The pitch counts bytes, so it is divided by 4 to index whole pixels. Blue changes with
      // every pixel, so averaging the wrong neighbours would show.
      static_cast<std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x] =
          0xff000000u | (x * 2 & 255) << 16 | (y * 7 & 255) << 8 | ((x + y) % 3) * 120;
    }
  }
  const auto file = folder / "odd.jpg";
  EXPECT_EQ(IMG_SaveJPG(picture.get(), file.c_str(), 90), 0) << IMG_GetError();
  return Files::Read(file);
}

// What a player sees must not change: a JPEG halved while it is decoded gives the pixels of the whole picture
// decoded and then halved.
TEST(TextureLevels, AJpegHalvedWhileItIsDecodedIsTheWholePictureHalved) {
  const HeadlessHost host;
  for (const std::string& jpeg : {AssetStore::Read("Images/Wallpapers/w1.jpg").value(), OddJpeg(host.dataFolder())}) {
    const Surface whole = TextureLevels::AsArgb(TextureLevels::Decoded(jpeg));
    for (const int level : {0, -1, -2, -3}) {
      const Surface streamed = TextureLevels::DecodedAt(jpeg, level);
      const Surface halved = level == 0 ? TextureLevels::AsArgb(TextureLevels::Decoded(jpeg))
                                        : TextureLevels::Halved(*whole, level);
      ASSERT_EQ(streamed->w, TextureLevels::SizeAt(whole->w, level));
      ASSERT_EQ(streamed->h, TextureLevels::SizeAt(whole->h, level));
      EXPECT_TRUE(Bytes(*streamed) == Bytes(*halved)) << whole->w << "x" << whole->h << " at level " << level;
    }
  }
}

TEST(TextureLevels, AWallpaperIsDrawnSmallWithoutEverBeingWholeInMemory) {
  const HeadlessHost host;
  const auto wallpaper = Texture::Decode(AssetStore::Read("Images/Wallpapers/w1.jpg").value());
  const std::size_t whole = std::size_t{3} * 1242 * 2688;
  // Starts after the decode, so the watch covers the drawing. A quarter of the whole is about 2.5
  // million bytes; 311 by 672 pixels at four bytes take about 0.84 million.
  const test_support::SdlMemory memory;
  wallpaper->UseLevel(-2, [](SDL_Surface& pixels) {
    EXPECT_EQ(pixels.w, 311);
    EXPECT_EQ(pixels.h, 672);
  });
  EXPECT_LT(memory.peak(), whole / 4);
}

TEST(TextureLevels, APictureWhoseHeaderReadsButNotItsPixelsIsLoggedOnceAndClear) {
  HeadlessHost host;
  // A frame header of 16 by 16 and then the end, with no image.
  const std::string hollow("\xff\xd8\xff\xc0\x00\x11\x08\x00\x10\x00\x10\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01"
                           "\xff\xd9",
                           23);
  const auto texture = Texture::Decode(hollow, "the hollow picture");
  EXPECT_EQ(texture->width(), 16);
  // Asking for level 0 again shows that the failure is remembered and not logged twice.
  for (const int level : {0, -1, 0}) {
    texture->UseLevel(level, [](SDL_Surface& pixels) {
      EXPECT_EQ(pixels.w, 1);
      EXPECT_EQ(*static_cast<const std::uint32_t*>(pixels.pixels) >> 24, 0u) << "clear";
    });
  }
  EXPECT_THAT(host.log().Errors(), testing::ElementsAre(testing::HasSubstr("Cannot draw the hollow picture")));
  EXPECT_THROW(texture->ReadPixels([](SDL_Surface&) {}), FormatError) << "a reader of its pixels is told";
}

}  // namespace
}  // namespace engine
