/*
 * Builds small scenes in a headless host, draws them in software and checks single pixels or whole
 * frames. Most tests change the scene and probe it again through the fixture, which draws a fresh
 * frame for each probe. Whole frames are compared byte by byte with those of a new display, so
 * that nothing a display or a text keeps between frames can alter the picture. The last tests feed
 * in damaged images and check what is thrown, logged or left blank.
 */
#include <gmock/gmock.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/assets/AssetStore.h"
#include "platform/files/Files.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/Mask.h"

namespace engine {
namespace {

constexpr Vec2 Middle{270, 480};
constexpr std::uint32_t Black = 0, Red = 0xFF0000, Green = 0x00FF00, Blue = 0x0000FF;

// Blending rounds differently from one blitter to the next.
MATCHER_P(IsColor, rgb, "") {
  for (const int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(arg >> shift & 255) - static_cast<int>(rgb >> shift & 255)) > 6) return false;
  }
  return true;
}

struct Drawing : testing::Test {
  // Declared first, so it is built before the display and the canvas and destroyed after them.
  HeadlessHost host;
  SoftwareDisplay display;
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();

  // The offset is in pixels from the middle of the screen, with y pointing up.
  std::uint32_t At(Vec2 offset) { return display.Draw().Pixel(Middle + offset); }
  // Red over blue.
  static SpritePtr TwoBands() {
    return Sprite::Create(
        Texture::FromSvg("<svg width='100' height='100'><rect width='100' height='50' fill='#f00'/>"
                         "<rect y='50' width='100' height='50' fill='#00f'/></svg>"));
  }
};

TEST_F(Drawing, SpritesAreSeenThroughTheCameraBySortingOrderAndBelowOverlays) {
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  camera.transform().SetPosition({2, 0, -10});
  const auto square = [](std::uint32_t rgb, int order) -> SpriteRenderer& {
    auto& renderer = GameObject::Create("square").AddComponent<SpriteRenderer>();
    renderer.transform().SetPosition({3, 1});
    renderer.sprite = Sprite::Square();
    renderer.color = Color::Hex(rgb);
    renderer.sortingOrder = order;
    return renderer;
  };
  // Red is made first, so only its higher sorting order can put it above green.
  square(Red, 500);
  square(Green, 1);
  // The square lies (1, 1) from the camera, and a unit covers 96 pixels here.
  EXPECT_EQ(camera.WorldToScreenPoint({3, 1}), (Middle + Vec2{96, 96}));
  EXPECT_THAT(At({96, 96}), IsColor(Red));
  EXPECT_THAT(At({0, 0}), IsColor(Black));
  MakeImage(canvas, "veil", Placement::Fill(), nullptr, Color::Hex(Blue))
      .gameObject()
      .AddComponent<CanvasGroup>()
      .alpha = 0.5f;
  // Half of blue over red gives 0x800080, so the overlay lies above even a sorting order of 500.
  EXPECT_THAT(At({96, 96}), IsColor(0x800080u));
}

TEST_F(Drawing, ARoundedBarFillsWithoutStallingPastItsCorner) {
  Image& bar = MakeImage(canvas, "bar", Placement::At({}, {1000, 40}), Sprite::RoundedRect(20), Color::Hex(Red));
  bar.fillMethod = Image::Fill::Horizontal;
  // A canvas unit is half a pixel: the bar runs from -250 to 250, and 0.06 of its 500 pixels is
  // 30. The fill therefore ends at -220, between the two points probed.
  bar.fillAmount = 0.06f;
  EXPECT_THAT(At({-225, 2}), IsColor(Red));
  EXPECT_THAT(At({-215, 2}), IsColor(Black));
}

TEST_F(Drawing, APictureTurnsCounterClockwiseAndFlips) {
  Transform& picture = MakeImage(canvas, "picture", Placement::At({}, {400, 400}), TwoBands()).transform();
  // The last case fixes the order of the two changes: the flip turns red downwards, then 60
  // degrees counterclockwise bring it to the lower right. Turning first and flipping after would
  // put it at the lower left.
  const struct {
    float rotation, scaleY;
    Vec2 red;
  } cases[] = {{0, 1, {0, 50}}, {90, 1, {-50, 0}}, {180, 1, {0, -50}}, {0, -1, {0, -50}}, {60, -1, {50, -30}}};
  for (const auto& c : cases) {
    picture.SetLocalRotation(c.rotation);
    picture.SetLocalScale({1, c.scaleY, 1});
    EXPECT_THAT(At(c.red), IsColor(Red)) << c.rotation;
    EXPECT_THAT(At(-c.red), IsColor(Blue)) << c.rotation;
  }
}

TEST_F(Drawing, FillsAndMasksCropWithoutSquashing) {
  GameObject& frame = MakeRect(canvas, "frame", Placement::At({}, {200, 800}));
  Image& image = MakeImage(frame, "picture", Placement::At({}, {400, 400}), TwoBands());
  const struct {
    Image::Fill method;
    std::array<std::uint32_t, 4> quarters;  // clockwise from the top right
  } cases[] = {{Image::Fill::Horizontal, {Black, Black, Blue, Red}},
               {Image::Fill::Vertical, {Black, Blue, Blue, Black}},
               {Image::Fill::Radial, {Red, Blue, Black, Black}}};
  // Each fill keeps half of the picture in place. If the vertical one squashed the picture into
  // the lower half instead, red would show at y -20, where blue is expected.
  image.fillAmount = 0.5f;
  for (const auto& c : cases) {
    image.fillMethod = c.method;
    const std::array<Vec2, 4> points{Vec2{80, 20}, {80, -20}, {-80, -20}, {-80, 20}};
    for (int i = 0; i < 4; ++i) EXPECT_THAT(At(points[i]), IsColor(c.quarters[i])) << static_cast<int>(c.method);
  }
  // The frame is 100 pixels wide, so x 40 is inside it and x 80 outside. The radial fill from the
  // last case still shows the right half, so only the mask can blacken the second point.
  frame.AddComponent<Mask>();
  EXPECT_THAT(At({40, 20}), IsColor(Red));
  EXPECT_THAT(At({80, 20}), IsColor(Black));
  // The frame leaves the screen and the picture is put back in the middle: the mask must go with
  // the frame and hide it all.
  frame.transform().SetLocalPosition({5000, 0});
  image.transform().SetPosition(Middle);
  EXPECT_THAT(At({40, 20}), IsColor(Black));
}

TEST_F(Drawing, AFrameIsTheSameBytesEveryTimeAndSurvivesPng) {
  MakeText(canvas, "text", Placement::Fill(), "Kivo ★", 120, Color::White());
  MakeImage(canvas, "cat", Placement::At({0, 400}, {300, 300}), Sprite::Load("Images/Kivo"))
      .transform()
      .SetLocalRotation(20);
  const std::string first(display.Draw().bytes());
  // A new display has nothing left over from earlier frames, while the next line draws again on
  // the used one.
  EXPECT_TRUE(first == SoftwareDisplay().Draw().bytes());
  EXPECT_TRUE(first == display.Draw().bytes());

  display.SavePng(host.dataFolder() / "shot.png");
  EXPECT_EQ(Texture::Decode(Files::Read(host.dataFolder() / "shot.png"))->height(), 960);
  EXPECT_THROW(display.SavePng(host.dataFolder() / "absent" / "shot.png"), IoError);
}

// A text keeps its lines' pictures and repaints them as it changes: each frame must show what a new text would.
TEST_F(Drawing, ATextThatChangesDrawsAsANewOneWould) {
  const Placement place = Placement::At({0, 100}, {400, 500});
  Text& kept = MakeText(canvas, "kept", place, "", 60, Color::White());
  // The list returns to an earlier text, grows to several lines and shrinks to none, and includes
  // blank lines and a character from the fallback font.
  for (const char* text : {"12", "13", "12", "a longer line that wraps", "1\n\n3", "", "\n\n", "12", "★ 7"}) {
    SCOPED_TRACE(text);
    kept.text = text;
    const std::string changed(display.Draw().bytes());
    kept.gameObject().SetActive(false);
    Text& fresh = MakeText(canvas, "fresh", place, text, 60, Color::White());
    EXPECT_TRUE(changed == SoftwareDisplay().Draw().bytes());
    // Removed at once, or it would be drawn over the kept text in the next round.
    DestroyImmediate(&fresh.gameObject());
    kept.gameObject().SetActive(true);
  }
}

TEST_F(Drawing, ACharacterTheFontLacksComesFromTheFallback) {
  EXPECT_EQ(Font::Load(Font::DefaultPath)->Width("★", 60), Font::Load("Fonts/Fallback")->Width("★", 60));
}

TEST_F(Drawing, DamagedPicturesAreRefused) {
  EXPECT_THROW(Texture::Decode(""), FormatError);
  EXPECT_THROW(Texture::Decode("\x89PNG\r\n\x1a\n and no more"), FormatError);
  // Two by two pixels of three bytes need 12 bytes, and "short" has 5.
  EXPECT_THROW(Texture::FromRgb24(2, 2, "short"), FormatError);
  AssetStore::Override("Broken.png", "junk");
  EXPECT_FALSE(Sprite::Load("Broken"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Broken"));
}

// A drawing is read when first drawn: one that cannot be is then logged once and shows nothing, at any scale.
TEST_F(Drawing, AnUnreadableDrawingIsLoggedOnceAndLeavesAGap) {
  AssetStore::Override("Sizeless.svg", "<svg></svg>");
  const SpritePtr sprite = Sprite::Load("Sizeless");
  ASSERT_TRUE(sprite);
  EXPECT_THAT(host.log().Errors(), testing::IsEmpty());
  // Tinted white, so that anything drawn would stand out from the black expected below.
  MakeImage(canvas, "Gap", Placement::At({}, {400, 400}), sprite, Color::Hex(0xFFFFFF));
  {
#if defined(__SANITIZE_ADDRESS__)
    const __lsan::ScopedDisabler ownedBySdlImage;  // which keeps the drawing it refuses
#endif
    EXPECT_THAT(At({}), IsColor(Black));
  }
  // The second draw must neither show the drawing nor add another entry to the log.
  EXPECT_THAT(At({}), IsColor(Black));
  EXPECT_EQ(sprite->pixelSize(), Vec2(1, 1));
  EXPECT_THAT(host.log().Errors(), testing::ElementsAre(testing::HasSubstr("Sizeless")));
}

}  // namespace
}  // namespace engine
