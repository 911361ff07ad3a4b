#include "platform/render/TextureSize.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/assets/AssetStore.h"
#include "platform/render/Texture.h"
#include "platform/testing/HeadlessHost.h"
#include "tests/support/SdlMemory.h"

namespace engine {
namespace {

using testing::IsEmpty;

// What SDL_image draws the drawing at when left to its own size: the size a drawing must report.
std::optional<TextureSize> DrawnSize(const std::string& svg) {
#if defined(__SANITIZE_ADDRESS__)
  const __lsan::ScopedDisabler ownedBySdlImage;  // which keeps the drawings it refuses
#endif
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* drawn = IMG_LoadSizedSVG_RW(stream, 0, 0);
  SDL_RWclose(stream);
  if (!drawn) return std::nullopt;
  const TextureSize size{drawn->w, drawn->h};
  SDL_FreeSurface(drawn);
  return size;
}

std::string Svg(const std::string& attributes) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + "><rect x='2' width='5' height='9'/></svg>";
}

TEST(TextureSize, ADrawingSaysItsSizeAsTheDrawingCodeReadsIt) {
  HeadlessHost host;
  const std::pair<std::string, TextureSize> cases[] = {
      {Svg("width='48' height='30'"), {48, 30}},
      {Svg("width = \"48\"  height=\"30\" viewBox='0 0 10 10'"), {48, 30}},
      {Svg("width='10.4' height='7.2'"), {11, 8}},
      {Svg("viewBox='0 0 36 18'"), {36, 18}},
      {Svg("viewBox='-5,-5,20,10'"), {20, 10}},
      // The missing side is the viewBox's own, not scaled to the other.
      {Svg("width='72' viewBox='0 0 36 18'"), {72, 18}},
      {Svg("width='10pt' height='1in'"), {14, 96}},
      {Svg("width='72pt' height='25.4mm'"), {96, 96}},
      {Svg("width='10mm' height='2cm'"), {38, 76}},
      {Svg("width='3pc' height='10px'"), {48, 10}},
      {Svg("width='12e1' height='.5e2'"), {120, 50}},
      // A percentage of nothing, a font size of 0 and a size of 0 give way to the viewBox.
      {Svg("width='100%' height='50%' viewBox='0 0 40 30'"), {40, 30}},
      {Svg("width='2em' height='1ex' viewBox='0 0 40 30'"), {40, 30}},
      {Svg("width='0' height='0' viewBox='0 0 40 30'"), {40, 30}},
      {"<?xml version='1.0'?>\n<!-- a cat --><!DOCTYPE svg>\n" + Svg("width='12' height='8'"), {12, 8}},
  };
  for (const auto& [svg, size] : cases) {
    EXPECT_EQ(TextureSize::OfSvg(svg), size) << svg;
    EXPECT_EQ(DrawnSize(svg), size) << svg;
    const auto texture = Texture::FromSvg(svg);
    EXPECT_EQ(texture->width(), size.width) << svg;
    EXPECT_EQ(texture->height(), size.height) << svg;
  }
  EXPECT_THAT(host.log().Errors(), IsEmpty());
}

// Where the file does not say its size plainly, it is left to the drawing code, which draws it once to learn it.
TEST(TextureSize, ADrawingThatDoesNotSayItsSizePlainlyIsDrawnOnceToLearnIt) {
  HeadlessHost host;
  const std::string measured[] = {
      Svg(""),                              // nothing: what is drawn is measured
      Svg("width='abc' height='12' viewBox='0 0 40 30'"),
      Svg("width=' 12 ' height='8'"),       // the drawing code reads a space as no size at all
      Svg("width='12PX' height='8'"),
      Svg("viewBox=' 5 5 20 10'"),          // and misreads a viewBox that starts with one
      Svg("viewBox='0 0 0 10'"),
  };
  for (const std::string& svg : measured) {
    EXPECT_EQ(TextureSize::OfSvg(svg), std::nullopt) << svg;
    const auto drawn = DrawnSize(svg);
    ASSERT_TRUE(drawn) << svg;
    EXPECT_EQ(Texture::FromSvg(svg)->width(), drawn->width) << svg;
    EXPECT_EQ(Texture::FromSvg(svg)->height(), drawn->height) << svg;
  }
  EXPECT_TRUE(host.log().Contains(LogLevel::Warning, "is not written in it plainly"));
  EXPECT_THAT(host.log().Errors(), IsEmpty());

  // Those the drawing code cannot draw stand as one clear pixel, logged.
  for (const std::string& svg : {Svg("width='-5' height='12'"), Svg("width='1e9' height='8'"), std::string("<html/>")}) {
    EXPECT_EQ(TextureSize::OfSvg(svg), std::nullopt) << svg;
    const auto texture = Texture::FromSvg(svg, "the broken drawing");
    {
#if defined(__SANITIZE_ADDRESS__)
      const __lsan::ScopedDisabler ownedBySdlImage;
#endif
      EXPECT_EQ(texture->width(), 1) << svg;
    }
    EXPECT_EQ(texture->height(), 1) << svg;
  }
  EXPECT_EQ(host.log().Errors().size(), 3u);
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Cannot draw the broken drawing"));
}

TEST(TextureSize, TheSizeOfTheLargestDrawingTakesNoPictureToAnswer) {
  const HeadlessHost host;
  const auto background = Texture::Load("Images/Playgrounds/Background_0");
  ASSERT_TRUE(background);
  const std::size_t picture = std::size_t{4} * 1200 * 1200;
  {
    const test_support::SdlMemory memory;
    EXPECT_EQ(background->width(), 1200);
    EXPECT_EQ(background->height(), 1200);
    EXPECT_EQ(background->LevelFor(0.05f), -4);
    EXPECT_LT(memory.peak(), picture / 100);
  }
  const test_support::SdlMemory memory;
  background->ReadPixels([](SDL_Surface& pixels) { EXPECT_EQ(pixels.w, 1200); });
  EXPECT_GE(memory.peak(), picture) << "the drawing itself is watched";
}

TEST(TextureSize, APngOrAJpegSaysItsSizeInItsHeader) {
  const HeadlessHost host;
  const std::string jpeg = AssetStore::Read("Images/Wallpapers/w1.jpg").value();
  const std::string png = AssetStore::Read("Images/SpecialStickers/Sticker01.png").value();
  EXPECT_EQ(TextureSize::OfEncoded(jpeg), (TextureSize{1242, 2688}));
  EXPECT_EQ(TextureSize::OfEncoded(png), (TextureSize{512, 512}));
  for (const std::string& damaged : {png.substr(0, 23), jpeg.substr(0, 100), std::string("\xff\xd8\xff\xd9"),
                                     std::string("\xff\xd8\xff\xe0\x00\x01"), std::string("GIF89a"), std::string()}) {
    EXPECT_EQ(TextureSize::OfEncoded(damaged), std::nullopt) << damaged.size() << " bytes";
  }
}

}  // namespace
}  // namespace engine
