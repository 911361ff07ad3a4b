#include <gtest/gtest.h>
#include <SDL.h>

#include <functional>
#include <string>

#include "platform/device/Screen.h"
#include "platform/render/Painter.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

// A surface the size of the screen and the software renderer that draws on it.
struct Target {
  Surface surface{SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_RGB888)};
  std::shared_ptr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer};

  // Without the byte of each pixel that is never shown.
  std::string Colours() const {
    SDL_RenderFlush(renderer.get());
    std::string colours;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < surface->w; ++x) colours.append(row + 4 * x, 3);
    }
    return colours;
  }
};

using Scene = std::function<void(Painter&)>;

std::shared_ptr<Texture> Checks(int size) {
  std::string pixels;
  for (int i = 0; i < size * size; ++i) pixels += (i / size + i % size) % 2 ? std::string("\xff\x80\x00", 3) : "\x20\x40\xff";
  return Texture::FromRgb24(size, size, pixels);
}

// A place on the screen is not all that decides a copy's pixels: a sharper copy of the same drawing, or another part
// of the same texture, drawn where the last one was, is drawn again.
TEST(Painter, OtherPixelsOfAPictureAtTheSamePlaceAreDrawnAgain) {
  const HeadlessHost host;
  Target target;
  Painter painter(*target.renderer, false);
  const std::shared_ptr<Texture> drawing = Texture::FromSvg(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 36 36'><circle cx='18' cy='18' r='18'/></svg>");
  const std::shared_ptr<Texture> checks = Checks(20);
  ASSERT_NE(drawing->LevelFor(39.55f / 36), drawing->LevelFor(39.65f / 36)) << "the sizes below ask for two copies";
  const struct {
    const char* picture;
    const Texture& texture;
    float size;
    Rect uv;
  } cases[] = {
      {"a drawing", *drawing, 39.55f, Painter::WholeTexture},  // both sizes fill the same 40 pixels
      {"sharper", *drawing, 39.65f, Painter::WholeTexture},
      {"the left half", *checks, 20, {0, 0, 0.5f, 1}},
      {"the right half", *checks, 20, {0.5f, 0, 0.5f, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.picture);
    for (const bool drawn : {true, false}) {
      painter.BeginFrame(Color::Black());
      painter.DrawTexture(c.texture, Affine::TRS({100, 100}, 0, {1, 1}), {0, 0, c.size, c.size}, Color::White(), c.uv);
      EXPECT_EQ(painter.EndFrame(), drawn);
    }
  }
}

// A repainted texture keeps its id, and may keep its place in the renderer: its new pixels must still be the ones
// drawn, at once, even when it is repainted between two draws of the same frame.
TEST(Painter, ARepaintedPictureIsUploadedAnew) {
  const HeadlessHost host;
  const auto plain = [](int width, std::uint32_t rgb) {
    Surface pixels = NewSurface(width, 10);
    SDL_FillRect(pixels.get(), nullptr, 0xFF000000 | rgb);
    return pixels;
  };
  const auto draw = [](Painter& p, const Texture& left, const Texture& right, const std::function<void()>& between) {
    p.BeginFrame(Color::Black());
    p.DrawTexture(left, Affine::TRS({100, 100}, 0, {1, 1}), {0, 0, 10, 10}, Color::White());
    between();
    p.DrawTexture(right, Affine::TRS({200, 100}, 0, {1, 1}), {0, 0, 10, 10}, Color::White());
    return p.EndFrame();
  };
  const auto nothing = [] {};
  Texture repainted(plain(10, 0xFF0000));
  Target kept;
  Painter painter(*kept.renderer, false);
  ASSERT_TRUE(draw(painter, repainted, repainted, nothing));
  const struct {
    const char* change;
    int width;
    std::uint32_t rgb;
    bool twice;  // repainted again between the frame's two draws
  } cases[] = {
      {"the same size", 10, 0x00FF00, false}, {"back as it was", 10, 0xFF0000, false},
      {"wider", 20, 0x0000FF, false},         {"between two draws", 20, 0xFFFF00, true},
      {"narrower", 10, 0x00FFFF, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    const std::uint32_t second = c.twice ? c.rgb ^ 0xFFFFFF : c.rgb;
    repainted.Repaint(plain(c.width, c.rgb));
    EXPECT_TRUE(draw(painter, repainted, repainted, [&] {
      if (c.twice) repainted.Repaint(plain(c.width, second));
    }));
    Target whole;
    Painter once(*whole.renderer, false);
    draw(once, Texture(plain(c.width, c.rgb)), Texture(plain(c.width, second)), nothing);
    EXPECT_TRUE(kept.Colours() == whole.Colours()) << "the repainted picture is not drawn as a new one would be";
    EXPECT_EQ(draw(painter, repainted, repainted, nothing), c.twice);  // the left one's pixels are the right one's now
    EXPECT_FALSE(draw(painter, repainted, repainted, nothing));
  }
}

// Pictures at one texture pixel a screen pixel, where clipping the software renderer is exact.
struct PartialRedraw : testing::Test {
  HeadlessHost host;
  std::shared_ptr<Texture> checks = Checks(20);
  Target kept;
  Painter painter{*kept.renderer, true};

  // Draws the frame through the kept painter, and whole on a fresh target; both must show the same.
  bool Draw(const Scene& scene) {
    painter.BeginFrame(Color::Hex(0x102030));
    scene(painter);
    const bool drew = painter.EndFrame();
    Target fresh;
    Painter whole(*fresh.renderer, false);
    whole.BeginFrame(Color::Hex(0x102030));
    scene(whole);
    whole.EndFrame();
    EXPECT_TRUE(kept.Colours() == fresh.Colours()) << "the kept picture differs from one drawn whole";
    return drew;
  }
  Scene At(Vec2 checksAt, Vec2 barAt, std::optional<Rect> clip = {}, float alpha = 1) {
    return [=, this](Painter& p) {
      p.FillRect({}, {0, 0, 540, 480}, Color::Hex(0x336633));
      p.SetClip(clip);
      p.DrawTexture(*checks, Affine::TRS(checksAt, 0, {1, 1}), {0, 0, 20, 20}, Color::White().WithAlpha(alpha));
      p.FillRect({}, {barAt.x, barAt.y, 100, 10}, Color::Hex(0xFF0000).WithAlpha(0.5f));
      p.SetClip(std::nullopt);
      p.FillRect({}, {200, 700, 40, 40}, Color::Hex(0xFFFFFF).WithAlpha(0.25f));
    };
  }
};

TEST_F(PartialRedraw, WhatChangesIsRedrawnAndTheRestKept) {
  EXPECT_TRUE(Draw(At({100, 100}, {90, 95})));
  EXPECT_FALSE(Draw(At({100, 100}, {90, 95})));
  const struct {
    const char* change;
    Scene scene;
  } cases[] = {
      {"moved", At({130, 470}, {90, 95})},
      {"under another", At({130, 470}, {125, 475})},
      {"fainter", At({130, 470}, {125, 475}, {}, 0.5f)},
      {"clipped", At({130, 470}, {125, 475}, Rect{120, 460, 15, 30})},
      {"clipped away", At({130, 470}, {125, 475}, Rect{0, 0, 10, 10})},
      {"one less", [&](Painter& p) { At({130, 470}, {125, 475})(p); }},
      {"one more", [&](Painter& p) {
         At({130, 470}, {125, 475})(p);
         p.FillRect({}, {300, 300, 30, 30}, Color::Hex(0x00FFFF));
       }},
      {"clipped off the screen", [&](Painter& p) {
         At({130, 470}, {125, 475})(p);
         p.SetClip(Rect{600, 100, 100, 100});
         p.DrawTriangle(nullptr, std::array<Painter::Vertex, 3>{{{{300, 300}, {}}, {{330, 300}, {}}, {{300, 330}, {}}}},
                        Color::Hex(0x00FFFF));
         p.SetClip(std::nullopt);
       }},
      {"turned", [&](Painter& p) {
         p.FillRect(Affine::TRS({300, 300}, 30, {1, 1}), {-15, -15, 30, 30}, Color::Hex(0x00FFFF));
       }},
      {"most of the screen", [&](Painter& p) { p.FillRect({}, {0, 0, 540, 900}, Color::Hex(0x808000)); }},
      {"small again", [&](Painter& p) { p.FillRect({}, {0, 0, 540, 890}, Color::Hex(0x808000)); }},
      {"smaller still", [&](Painter& p) { p.FillRect({}, {0, 0, 540, 880}, Color::Hex(0x808000)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    EXPECT_TRUE(Draw(c.scene));
  }
}

TEST_F(PartialRedraw, ALostPictureIsDrawnWhole) {
  EXPECT_TRUE(Draw(At({100, 100}, {90, 95})));
  SDL_SetRenderDrawColor(kept.renderer.get(), 0, 0, 0, 255);
  SDL_RenderClear(kept.renderer.get());
  painter.Invalidate();
  EXPECT_TRUE(Draw(At({100, 100}, {90, 95})));
  EXPECT_TRUE(Draw(At({101, 100}, {90, 95})));
}

}  // namespace
}  // namespace engine
