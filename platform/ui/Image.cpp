/*
 * Draws a sprite or a plain rectangle by one of four routes: a radial fan, a flat rectangle, nine
 * stretched pieces or a single cropped quad. Draw settles the area and the tint once and hands
 * them on. A horizontal or vertical fill reaches the last three as a smaller rectangle to show,
 * while a partial radial fill is built from triangles and disregards the sprite's border.
 */
#include "platform/ui/Image.h"

#include <array>

#include "platform/render/Painter.h"

namespace engine {
namespace {

// A sprite of this density shows one pixel per canvas unit.
constexpr float CanvasPixelsPerUnit = 100;

// Draws the part of `whole` that lies inside `shown`, with the matching part of `uv`.
void DrawCropped(Painter& painter, const Texture& texture, const Affine& toScreen, const Rect& whole, const Rect& uv,
                 const Rect& shown, Color tint) {
  if (shown.x <= whole.x && shown.y <= whole.y && shown.xMax() >= whole.xMax() && shown.yMax() >= whole.yMax()) {
    return painter.DrawTexture(texture, toScreen, whole, tint, uv);
  }
  const Rect part = whole.Intersection(shown);
  // Must come before the division below: a part with some size proves that `whole` has one too.
  if (part.width <= 0 || part.height <= 0) return;
  // Texture span per canvas unit. A whole 100 wide over the full texture gives 0.01, so showing
  // its first 60 units takes the texture from 0 to 0.6.
  const Vec2 density{uv.width / whole.width, uv.height / whole.height};
  const Vec2 from = uv.min() + (part.min() - whole.min()) * density;
  painter.DrawTexture(texture, toScreen, part, tint, Rect::FromCorners(from, from + part.size() * density));
}

// Where a line from the centre of the unit square, so many turns clockwise from the top, leaves it.
Vec2 PointOnRim(float turns) {
  const Vec2 direction{std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi)};
  // Dividing by the larger component stretches the direction until it meets a side: an eighth of a
  // turn ends at the corner {1, 1}, a quarter at {1, 0.5}.
  return Vec2{0.5f, 0.5f} + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

void Image::SetNativeSize() {
  // A sprite 200 pixels wide with 200 pixels per unit becomes 100 canvas units wide.
  if (sprite) rectTransform().SetSize(sprite->pixelSize() * (CanvasPixelsPerUnit / sprite->pixelsPerUnit));
}

Rect Image::DrawnRect() const {
  const Rect area = transform().rect();
  if (!preserveAspect || !sprite) return area;
  const Vec2 native = sprite->pixelSize();
  // The smaller ratio lets both sides fit: a 200 by 100 sprite in a 100 by 100 area is drawn 100
  // by 50, centred.
  const Vec2 half = native * std::min(area.width / native.x, area.height / native.y) / 2;
  return Rect::FromCorners(area.center() - half, area.center() + half);
}

Rect Image::FilledPart(Rect area) const {
  const float missing = 1 - Clamp01(fillAmount);
  const auto shorten = [&](float& start, float& length) {
    // The start moves first, while the length is still the full one: 100 units, a quarter filled
    // from the far end, start at 75 and are 25 long.
    if (fillReversed) start += length * missing;
    length -= length * missing;
  };
  if (fillMethod == Fill::Horizontal) shorten(area.x, area.width);
  if (fillMethod == Fill::Vertical) shorten(area.y, area.height);
  return area;
}

void Image::Draw(Painter& painter, const DrawState& state) {
  const Rect own = transform().rect();
  const Color tint = DrawnColor(state);
  if (own.width <= 0 || own.height <= 0 || tint.a <= 0) return;
  const Rect area = DrawnRect();
  const Affine toScreen = state.toScreen();

  // A full radial fill goes on to the ordinary routes, so there a border does count. FilledPart
  // leaves its area whole.
  if (fillMethod == Fill::Radial && fillAmount < 1) return DrawRadial(painter, toScreen, area, tint);
  if (!sprite) return painter.FillRect(toScreen, FilledPart(area), tint);
  if (sprite->border > 0) return DrawSliced(painter, toScreen, area, tint);
  DrawCropped(painter, *sprite->texture, toScreen, area, Painter::WholeTexture, FilledPart(area), tint);
}

void Image::DrawSliced(Painter& painter, const Affine& toScreen, const Rect& area, Color tint) const {
  // The border in canvas units, at most half of either side, so that opposite corners never
  // overlap. The texture's share stays the same, so in a small rectangle the corners shrink
  // instead of being cut.
  const float rim =
      std::min({sprite->border * CanvasPixelsPerUnit / sprite->pixelsPerUnit, area.width / 2, area.height / 2});
  const Vec2 uvRim{sprite->border / sprite->pixelSize().x, sprite->border / sprite->pixelSize().y};
  const std::array<Vec2, 4> at{area.min(), area.min() + Vec2{rim, rim}, area.max() - Vec2{rim, rim}, area.max()};
  const std::array<Vec2, 4> uv{Vec2{0, 0}, uvRim, Vec2{1, 1} - uvRim, Vec2{1, 1}};
  const auto cell = [](const std::array<Vec2, 4>& lines, int x, int y) {
    return Rect::FromCorners({lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y});
  };
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      // Each piece is cropped against the same filled part of the whole image, so a partial fill
      // cuts across the pieces without squeezing the corners.
      DrawCropped(painter, *sprite->texture, toScreen, cell(at, x, y), cell(uv, x, y), FilledPart(area), tint);
    }
  }
}

void Image::DrawRadial(Painter& painter, const Affine& toScreen, const Rect& area, Color tint) const {
  const Texture* texture = sprite ? sprite->texture.get() : nullptr;
  // Screen pixels covered by one texture pixel, measured along the width.
  const float scale = texture ? toScreen.right.Magnitude() * area.width / texture->width() : 1;
  const auto vertex = [&](Vec2 uv) { return Painter::Vertex{toScreen * (area.min() + uv * area.size()), uv}; };
  const float direction = fillReversed ? -1 : 1;
  // Eighths, so that no triangle cuts a corner of the square.
  constexpr float Step = 0.125f;
  // A fill of 0.3 makes three triangles, ending at 0.125, 0.25 and 0.3. Zero or less makes none.
  for (float from = 0; from < fillAmount; from += Step) {
    const float to = std::min(from + Step, fillAmount);
    const std::array corners{vertex({0.5f, 0.5f}), vertex(PointOnRim(from * direction)),
                             vertex(PointOnRim(to * direction))};
    painter.DrawTriangle(texture, corners, tint, scale);
  }
}

}  // namespace engine
