#include "platform/render/Painter.h"

#include <SDL_render.h>

#include <array>

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"

namespace engine {
namespace {

constexpr std::uint64_t FramesKeptUnused = 180;

SDL_Color ToSdl(Color c) {
  const auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Edges are rounded, not sizes, so that rectangles that touch leave no seam.
SDL_Rect Snap(const Rect& r) {
  const auto round = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1e6f, 1e6f) + 0.5f)); };
  return {round(r.x), round(r.y), round(r.xMax()) - round(r.x), round(r.yMax()) - round(r.y)};
}

bool IsUpright(const Affine& m) { return std::abs(m.right.y) < 1e-5f && std::abs(m.up.x) < 1e-5f; }

Rect WholeScreen() { return Rect::FromCorners({}, Screen::size()); }

}  // namespace

Affine Painter::Letterbox(Vec2 outputSize) {
  const Vec2 screen = Screen::size();
  const float scale = std::min(outputSize.x / screen.x, outputSize.y / screen.y);
  const Vec2 margin = (outputSize - screen * scale) / 2;
  return Affine::TRS({margin.x, outputSize.y - margin.y}, 0, {scale, -scale});
}

void Painter::BeginFrame(Color background) {
  ++frame_;
  std::erase_if(uploaded_, [this](const auto& entry) { return frame_ - entry.second.lastFrame > FramesKeptUnused; });

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Vec2 output(static_cast<float>(width), static_cast<float>(height));
  screenToOutput_ = Letterbox(output);
  clip_.reset();
  SetClip(std::nullopt);

  const bool hasBars = screenToOutput_.Bounds(WholeScreen()).size() != output;
  const SDL_Color clear = ToSdl(hasBars ? Color::Black() : background);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  if (hasBars) FillRect({}, WholeScreen(), background.WithAlpha(1));
}

void Painter::SetClip(const std::optional<Rect>& screenRect) {
  const Rect clip = screenRect ? screenRect->Intersection(WholeScreen()) : WholeScreen();
  if (clip_ == clip) return;
  clip_ = clip;
  const SDL_Rect pixels = Snap(screenToOutput_.Bounds(clip));
  SDL_RenderSetClipRect(renderer_, &pixels);
}

const Painter::Uploaded& Painter::Upload(const Texture& texture, float scale) {
  const int level = texture.LevelFor(scale);
  Uploaded& entry = uploaded_[{texture.id(), level}];
  if (!entry.texture) {
    const Surface resized = level == 0 ? nullptr : texture.MakeLevel(level);
    SDL_Surface* pixels = resized ? resized.get() : texture.surface();
    // A streaming texture, because the software renderer run-length encodes a static one and then has to
    // decode it again for every scaled draw.
    SDL_Texture* made =
        SDL_CreateTexture(renderer_, pixels->format->format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (!made) throw Error(std::string("cannot upload a picture: ") + SDL_GetError());
    entry = {{made, &SDL_DestroyTexture}, pixels->w, pixels->h};
    SDL_UpdateTexture(made, nullptr, pixels->pixels, pixels->pitch);
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  }
  entry.lastFrame = frame_;
  return entry;
}

void Painter::DrawTexture(const Texture& texture, const Affine& toScreen, const Rect& local, Color tint,
                          const Rect& uv) {
  const Rect visible = toScreen.Bounds(local).Intersection(*clip_);
  if (tint.a <= 0 || !(visible.width > 0 && visible.height > 0) || uv.width <= 0 || uv.height <= 0) return;

  const Affine toOutput = screenToOutput_ * toScreen;
  const Vec2 size{toOutput.right.Magnitude() * local.width, toOutput.up.Magnitude() * local.height};
  // The stretched middle of a sliced picture must not ask for more detail than its corners.
  const Vec2 scale{size.x / (uv.width * texture.width()), size.y / (uv.height * texture.height())};
  const Uploaded& up =
      Upload(texture, uv == WholeTexture ? std::max(scale.x, scale.y) : std::min({scale.x, scale.y, 4.0f}));
  SDL_Rect source = Snap({uv.x * up.width, (1 - uv.yMax()) * up.height, uv.width * up.width, uv.height * up.height});
  // Stretched, less than one pixel of the texture can cover many of the screen.
  source.w = std::max(source.w, 1);
  source.h = std::max(source.h, 1);

  const SDL_Color color = ToSdl(tint);
  SDL_SetTextureColorMod(up.texture.get(), color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(up.texture.get(), color.a);

  if (IsUpright(toScreen)) {
    const SDL_Rect target = Snap(toOutput.Bounds(local));
    if (SDL_RectEmpty(&target)) return;
    const int flip = (toScreen.right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toScreen.up.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_, up.texture.get(), &source, &target, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return;
  }
  const Vec2 corner = toOutput * local.center() - size / 2;
  const SDL_FRect target{corner.x, corner.y, size.x, size.y};
  SDL_RenderCopyExF(renderer_, up.texture.get(), &source, &target,
                    std::atan2(toOutput.right.y, toOutput.right.x) * Rad2Deg, nullptr,
                    toScreen.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

void Painter::FillRect(const Affine& toScreen, const Rect& local, Color color) {
  if (color.a <= 0) return;
  if (!IsUpright(toScreen)) {
    const Vertex a{toScreen * local.min(), {}}, b{toScreen * Vec2{local.xMax(), local.y}, {}};
    const Vertex c{toScreen * local.max(), {}}, d{toScreen * Vec2{local.x, local.yMax()}, {}};
    DrawTriangle(nullptr, std::array{a, b, c}, color);
    return DrawTriangle(nullptr, std::array{a, c, d}, color);
  }
  const SDL_Rect target = Snap(screenToOutput_.Bounds(toScreen.Bounds(local).Intersection(*clip_)));
  if (SDL_RectEmpty(&target)) return;
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderFillRect(renderer_, &target);
}

void Painter::DrawTriangle(const Texture* texture, std::span<const Vertex, 3> corners, Color tint, float scale) {
  std::array<SDL_Vertex, 3> vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vec2 p = screenToOutput_ * corners[i].position;
    vertices[i] = {{p.x, p.y}, ToSdl(tint), {Clamp01(corners[i].uv.x), Clamp01(1 - corners[i].uv.y)}};
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(renderer_, texture ? Upload(*texture, scale * pixelScale()).texture.get() : nullptr,
                     vertices.data(), 3, nullptr, 0);
}

}  // namespace engine
