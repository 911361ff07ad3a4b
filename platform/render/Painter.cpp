/*
 * Turns drawing calls into a list of operations, which is sent to the SDL renderer when the frame
 * ends, and only if it differs from the list last drawn. BeginFrame starts the list with a clear;
 * the drawing methods add to it in output pixels, with the clip in force, uploading pictures on
 * the way. EndFrame compares noted_ with drawn_, works out which pixels can differ, and replays
 * either that part onto a canvas kept between frames or the whole frame straight to the output.
 * Positions come in with y running up and are noted with y running down.
 */
#include "platform/render/Painter.h"

#include <SDL_render.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"

namespace engine {
namespace {

// Counted in frames begun, also those that turn out equal and are not drawn; at 60 a second this
// is three seconds.
constexpr std::uint64_t FramesKeptUnused = 180;

std::array<std::uint8_t, 4> ToBytes(Color c) {
  // Rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
  const auto byte = [](float v) { return static_cast<Uint8>(Clamp01(v) * 255 + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

using PixelRect = std::array<int, 4>;

SDL_Rect ToSdl(const PixelRect& r) { return {r[0], r[1], r[2], r[3]}; }

// A rectangle of whole pixels as a Copy or a Fill holds it in its target, and back.
std::array<float, 6> AsTarget(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}
// Nothing is lost on the way through float: Snap keeps edges within a million, and a float holds
// whole numbers exactly to 16 million.
PixelRect RectOf(const std::array<float, 6>& t) {
  return {static_cast<int>(t[0]), static_cast<int>(t[1]), static_cast<int>(t[2]), static_cast<int>(t[3])};
}

// Edges are rounded, not sizes, so that rectangles that touch leave no seam.
SDL_Rect Snap(const Rect& r) {
  // Edges at 10.4, 20.4 and 30.6 become 10, 20 and 31, so the two rectangles are 10 and 11 wide
  // and share the edge at 20. The clamp comes first because casting a float beyond int's range is
  // undefined.
  const auto round = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1e6f, 1e6f) + 0.5f)); };
  return {round(r.x), round(r.y), round(r.xMax()) - round(r.x), round(r.yMax()) - round(r.y)};
}

// Mirrored counts as upright; a quarter turn does not.
bool IsUpright(const Affine& m) { return std::abs(m.right.y) < 1e-5f && std::abs(m.up.x) < 1e-5f; }

Rect WholeScreen() { return Rect::FromCorners({}, Screen::size()); }

bool IsEmpty(const PixelRect& r) { return r[2] <= 0 || r[3] <= 0; }

// Rectangles that lie apart give a negative size, which IsEmpty takes for empty: 0 to 10 and 20 to
// 30 give a width of 10 - 20 = -10.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a[0], b[0]), y = std::max(a[1], b[1]);
  return {x, y, std::min(a[0] + a[2], b[0] + b[2]) - x, std::min(a[1] + a[3], b[1] + b[3]) - y};
}

// An empty rectangle is passed over, or its corner would stretch the result.
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (IsEmpty(a)) return b;
  if (IsEmpty(b)) return a;
  const int x = std::min(a[0], b[0]), y = std::min(a[1], b[1]);
  return {x, y, std::max(a[0] + a[2], b[0] + b[2]) - x, std::max(a[1] + a[3], b[1] + b[3]) - y};
}

// Around points in output pixels, with a pixel to spare for the smoothing of their edges.
PixelRect Around(float left, float top, float right, float bottom) {
  // From 3.2 to 7.5 this gives 2 to 9.
  const auto low = [](float v) { return static_cast<int>(std::floor(std::clamp(v, -1e6f, 1e6f))) - 1; };
  const auto high = [](float v) { return static_cast<int>(std::ceil(std::clamp(v, -1e6f, 1e6f))) + 1; };
  return {low(left), low(top), high(right) - low(left), high(bottom) - low(top)};
}

}  // namespace

Painter::Painter(SDL_Renderer& renderer) : Painter(renderer, false) {
  SDL_RendererInfo info;
  constexpr Uint32 Needed = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
  // Both abilities are needed, and a failed query counts as having neither.
  redrawsParts_ = SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & Needed) == Needed;
}

Affine Painter::Letterbox(Vec2 outputSize) {
  const Vec2 screen = Screen::size();
  // The smaller scale fits the whole screen in. A screen of 100 by 200 in an output of 400 by 400
  // gets min(4, 2) = 2 and a margin of 100 left and right; its bottom left (0, 0) lands at (100,
  // 400), since output rows run down.
  const float scale = std::min(outputSize.x / screen.x, outputSize.y / screen.y);
  const Vec2 margin = (outputSize - screen * scale) / 2;
  return Affine::TRS({margin.x, outputSize.y - margin.y}, 0, {scale, -scale});
}

void Painter::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void Painter::BeginFrame(Color background) {
  ++frame_;
  // A picture that drawn_ still names may go too: that list is only compared, never replayed.
  std::erase_if(uploaded_, [this](const Uploaded& entry) { return frame_ - entry.lastFrame > FramesKeptUnused; });
  noted_.clear();

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const Vec2 output(static_cast<float>(width), static_cast<float>(height));
  screenToOutput_ = Letterbox(output);
  // Forgotten first, or SetClip would find the same screen rectangle and keep clipPixels_ from an
  // output that may since have changed size.
  clip_.reset();
  SetClip(std::nullopt);

  const bool hasBars = screenToOutput_.Bounds(WholeScreen()).size() != output;
  Operation clear{.kind = Operation::Kind::Clear, .color = ToBytes(hasBars ? Color::Black() : background)};
  clear.color[3] = 255;
  clear.source = {width, height};  // a window that changes size must be drawn again
  Note(clear);
  if (hasBars) FillRect({}, WholeScreen(), background.WithAlpha(1));
}

bool Painter::EndFrame() {
  // A picture's key includes its texture's version, so a repaint alone is enough to make the lists
  // differ.
  if (drawnKnown_ && noted_ == drawn_) return false;
  // The first operation is the clear from BeginFrame, which Note keeps even when the clip is
  // empty. Its source holds the output's size.
  const PixelRect whole{0, 0, noted_.front().source[0], noted_.front().source[1]};
  const PixelRect changed = drawnKnown_ ? Changed(whole) : whole;
  // A change over much of the screen costs less drawn straight than drawn and then copied.
  const auto area = [](const PixelRect& r) { return IsEmpty(r) ? 0 : static_cast<std::int64_t>(r[2]) * r[3]; };
  // On an output of 1000 by 1000, a change of 700 by 700 goes through the canvas (980,000 is under
  // 1,000,000) and one of 710 by 710 does not. HasCanvas is asked last, as it may create the
  // texture.
  if (redrawsParts_ && 2 * area(Intersection(changed, whole)) < area(whole) && HasCanvas(whole)) {
    SDL_SetRenderTarget(renderer_, canvas_.get());
    // Redrawing only the part is right only while the canvas holds the frame in drawn_; otherwise
    // it is filled from the start.
    Replay(canvasHolds_ ? &changed : nullptr);
    SDL_SetRenderTarget(renderer_, nullptr);
    // A clip left on the output by an earlier straight replay would cut the copy short.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas_.get(), nullptr, nullptr);
    canvasHolds_ = true;
  } else {
    Replay(nullptr);
    // The canvas has missed this frame, so its next use must draw it whole.
    canvasHolds_ = false;
  }
  // The list that notes the next frame holds one as long as this without growing.
  if (drawn_.capacity() < noted_.capacity()) drawn_.reserve(noted_.capacity());
  std::swap(noted_, drawn_);
  drawnKnown_ = true;
  return true;
}

Painter::PixelRect Painter::Changed(const PixelRect& whole) const {
  // What both frames begin and end with draws the same; the calls between them differ, and with them their pixels.
  const std::size_t shorter = std::min(noted_.size(), drawn_.size());
  std::size_t same = 0, sameAtEnd = 0;
  while (same < shorter && noted_[same] == drawn_[same]) ++same;
  // The end may not reach into what already matched at the start. If A, B, C, D becomes A, X, C,
  // D, one matches at the start and two at the end, which leaves B and X. If A becomes A, A, the
  // start uses up the only match and the second A counts as new.
  while (sameAtEnd < shorter - same && noted_[noted_.size() - 1 - sameAtEnd] == drawn_[drawn_.size() - 1 - sameAtEnd]) {
    ++sameAtEnd;
  }
  // Must cover every pixel an operation can touch, as anything left out would keep its old colour
  // on the canvas.
  const auto bounds = [&](const Operation& operation) {
    const auto& t = operation.target;
    PixelRect drawn = whole;
    switch (operation.kind) {
      case Operation::Kind::Clear:
        break;
      case Operation::Kind::Copy:
      case Operation::Kind::Fill:
        drawn = RectOf(t);
        break;
      case Operation::Kind::CopyTurned: {
        const float turn = t[4] / Rad2Deg, cos = std::abs(std::cos(turn)), sin = std::abs(std::sin(turn));
        const float x = t[0] + t[2] / 2, y = t[1] + t[3] / 2;
        // The upright box around a turned one: 4 by 2 turned by 90 degrees has half sizes of 1 and
        // 2.
        const float halfWidth = (t[2] * cos + t[3] * sin) / 2, halfHeight = (t[2] * sin + t[3] * cos) / 2;
        drawn = Around(x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
        break;
      }
      case Operation::Kind::Triangle:
        drawn = Around(std::min({t[0], t[2], t[4]}), std::min({t[1], t[3], t[5]}), std::max({t[0], t[2], t[4]}),
                       std::max({t[1], t[3], t[5]}));
        break;
    }
    return Intersection(drawn, operation.clip);
  };
  PixelRect changed{};
  // Both lists count: the new operations have to appear, and the places where old ones stood have
  // to be drawn over.
  for (std::size_t i = same; i < noted_.size() - sameAtEnd; ++i) changed = Union(changed, bounds(noted_[i]));
  for (std::size_t i = same; i < drawn_.size() - sameAtEnd; ++i) changed = Union(changed, bounds(drawn_[i]));
  return changed;
}

bool Painter::HasCanvas(const PixelRect& whole) {
  int width = 0, height = 0;
  if (canvas_ && SDL_QueryTexture(canvas_.get(), nullptr, nullptr, &width, &height) == 0 && width == whole[2] &&
      height == whole[3]) {
    return true;
  }
  canvasHolds_ = false;
  canvas_.reset();
  SDL_Texture* made =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, whole[2], whole[3]);
  if (!made) {
    redrawsParts_ = false;  // then every frame is drawn whole, as it was
    return false;
  }
  canvas_.reset(made);
  // The copy to the output must replace what is there, pixel for pixel, so it neither blends nor
  // smooths.
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
  return true;
}

// With a part, every operation whose clip meets it is repeated, changed or not, because those on
// top blend with those beneath. Without one, the whole frame is drawn.
void Painter::Replay(const PixelRect* part) {
  // Empty at first, so that the first operation sets its clip whatever the renderer had before.
  std::optional<PixelRect> applied;
  for (const Operation& operation : noted_) {
    PixelRect clip = operation.clip;
    if (part) {
      clip = Intersection(clip, *part);
      if (IsEmpty(clip)) continue;
    }
    if (clip != applied) {
      const SDL_Rect pixels = ToSdl(clip);
      SDL_RenderSetClipRect(renderer_, &pixels);
      applied = clip;
    }
    if (part && operation.kind == Operation::Kind::Clear) {
      // A clear ignores the clip.
      const auto& [r, g, b, a] = operation.color;
      const SDL_Rect pixels = ToSdl(clip);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_RenderFillRect(renderer_, &pixels);
      continue;
    }
    Run(operation);
  }
}

void Painter::SetClip(const std::optional<Rect>& screenRect) {
  const Rect clip = screenRect ? screenRect->Intersection(WholeScreen()) : WholeScreen();
  if (clip_ == clip) return;
  clip_ = clip;
  const SDL_Rect pixels = Snap(screenToOutput_.Bounds(clip));
  clipPixels_ = {pixels.x, pixels.y, pixels.w, pixels.h};
}

const Painter::Uploaded& Painter::Upload(const Texture& texture, float scale) {
  const PictureKey key{texture.id(), texture.LevelFor(scale), texture.version()};
  auto entry = std::ranges::lower_bound(uploaded_, key, {}, &Uploaded::key);
  if (entry == uploaded_.end() || entry->key != key) {
    // A repainted texture's new pixels take the place of its old ones, unless this frame draws those too.
    const auto older = entry == uploaded_.begin() ? uploaded_.end() : std::prev(entry);
    if (older != uploaded_.end() && older->key.id == key.id && older->key.level == key.level &&
        older->lastFrame != frame_) {
      entry = older;
    } else {
      entry = uploaded_.insert(entry, Uploaded{});
    }
    entry->key = key;  // still in order: between the older versions and what follows them
    // Until SendPixels succeeds, the entry may still hold the pixels of the older version.
    entry->holdsKey = false;
  }
  if (!entry->holdsKey) {
    SendPixels(*entry, texture);
    entry->holdsKey = true;  // not before: an upload that failed is tried again, and the old pixels never show
  }
  entry->lastFrame = frame_;
  return *entry;
}

void Painter::SendPixels(Uploaded& entry, const Texture& texture) {
  // The pixels made for the upload are dropped after it: the renderer keeps its own copy.
  texture.UseLevel(entry.key.level, [&](SDL_Surface& pixels) {
    Uint32 format = 0;
    int width = 0, height = 0;
    // A repaint of the same size and format reuses the SDL texture and only sends new pixels.
    if (!entry.texture || SDL_QueryTexture(entry.texture.get(), &format, nullptr, &width, &height) != 0 ||
        format != pixels.format->format || width != pixels.w || height != pixels.h) {
      entry.texture.reset();
      // A streaming texture, because the software renderer run-length encodes a static one and then has to
      // decode it again for every scaled draw.
      SDL_Texture* made =
          SDL_CreateTexture(renderer_, pixels.format->format, SDL_TEXTUREACCESS_STREAMING, pixels.w, pixels.h);
      if (!made) throw Error(std::string("cannot upload a picture: ") + SDL_GetError());
      entry.texture.reset(made);
      entry.width = pixels.w;
      entry.height = pixels.h;
      SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(entry.texture.get(), nullptr, pixels.pixels, pixels.pitch);
  });
}

void Painter::DrawTexture(const Texture& texture, const Affine& toScreen, const Rect& local, Color tint,
                          const Rect& uv) {
  const Rect visible = toScreen.Bounds(local).Intersection(*clip_);
  // Put as "not greater than zero" so that a size that is NaN is turned away as well.
  if (tint.a <= 0 || !(visible.width > 0 && visible.height > 0) || uv.width <= 0 || uv.height <= 0) return;

  const Affine toOutput = screenToOutput_ * toScreen;
  // The lengths of the axes, so that the size is right for a turned picture too.
  const Vec2 size{toOutput.right.Magnitude() * local.width, toOutput.up.Magnitude() * local.height};
  // The stretched middle of a sliced picture must not ask for more detail than its corners.
  const Vec2 scale{size.x / (uv.width * texture.width()), size.y / (uv.height * texture.height())};
  const Uploaded& up =
      Upload(texture, uv == WholeTexture ? std::max(scale.x, scale.y) : std::min({scale.x, scale.y, 4.0f}));
  // uv runs up from the bottom while the rows of a texture run down. In a picture 100 high, uv
  // from 0.25 to 0.5 starts at row (1 - 0.5) * 100 = 50 and is 25 high.
  SDL_Rect source = Snap({uv.x * up.width, (1 - uv.yMax()) * up.height, uv.width * up.width, uv.height * up.height});
  // Stretched, less than one pixel of the texture can cover many of the screen.
  source.w = std::max(source.w, 1);
  source.h = std::max(source.h, 1);
  Operation copy{.color = ToBytes(tint), .picture = up.key, .source = {source.x, source.y, source.w, source.h}};

  if (IsUpright(toScreen)) {
    const SDL_Rect target = Snap(toOutput.Bounds(local));
    if (SDL_RectEmpty(&target)) return;
    copy.kind = Operation::Kind::Copy;
    // Bounds loses any mirroring, so the flip carries it. It is read from toScreen, since toOutput
    // turns y over for every picture.
    copy.flip = (toScreen.right.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toScreen.up.y < 0 ? SDL_FLIP_VERTICAL : 0);
    copy.target = AsTarget(target);
    return Note(copy);
  }
  // The corner the picture would have unturned; SDL then turns it about its centre.
  const Vec2 corner = toOutput * local.center() - size / 2;
  copy.kind = Operation::Kind::CopyTurned;
  // One kind of flip is enough: the angle follows the right axis, so a picture mirrored sideways
  // comes out as a half turn and a vertical flip.
  copy.flip = toScreen.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  copy.target = {corner.x, corner.y, size.x, size.y, std::atan2(toOutput.right.y, toOutput.right.x) * Rad2Deg};
  Note(copy);
}

void Painter::FillRect(const Affine& toScreen, const Rect& local, Color color) {
  if (color.a <= 0) return;
  if (!IsUpright(toScreen)) {
    const Vertex a{toScreen * local.min(), {}}, b{toScreen * Vec2{local.xMax(), local.y}, {}};
    const Vertex c{toScreen * local.max(), {}}, d{toScreen * Vec2{local.x, local.yMax()}, {}};
    DrawTriangle(nullptr, std::array{a, b, c}, color);
    return DrawTriangle(nullptr, std::array{a, c, d}, color);
  }
  // Cut to the clip before snapping, which a plain colour allows; a picture cut this way would
  // need its source cut to match.
  const SDL_Rect target = Snap(screenToOutput_.Bounds(toScreen.Bounds(local).Intersection(*clip_)));
  if (SDL_RectEmpty(&target)) return;
  Note({.kind = Operation::Kind::Fill, .color = ToBytes(color), .target = AsTarget(target)});
}

void Painter::DrawTriangle(const Texture* texture, std::span<const Vertex, 3> corners, Color tint, float scale) {
  Operation triangle{.kind = Operation::Kind::Triangle, .color = ToBytes(tint)};
  // Without a texture the picture's id stays unset, and Run draws the triangle in plain colour.
  if (texture) triangle.picture = Upload(*texture, scale * pixelScale()).key;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec2 p = screenToOutput_ * corners[i].position;
    triangle.target[2 * i] = p.x;
    triangle.target[2 * i + 1] = p.y;
    triangle.uv[2 * i] = Clamp01(corners[i].uv.x);
    triangle.uv[2 * i + 1] = Clamp01(1 - corners[i].uv.y);
  }
  Note(triangle);
}

void Painter::Note(Operation operation) {
  // Nothing shows through a clip of no pixels. Kept, the call would show in a part redrawn, clipped to the part alone.
  if (IsEmpty(clipPixels_) && operation.kind != Operation::Kind::Clear) return;
  operation.clip = clipPixels_;
  noted_.push_back(operation);
}

void Painter::Run(const Operation& operation) {
  const auto& [r, g, b, a] = operation.color;
  const auto& t = operation.target;
  SDL_Texture* texture = nullptr;
  if (operation.picture.id) {
    // Every picture the frame draws was uploaded while it was noted.
    const auto entry = std::ranges::lower_bound(uploaded_, operation.picture, {}, &Uploaded::key);
    if (entry != uploaded_.end() && entry->key == operation.picture && entry->holdsKey) texture = entry->texture.get();
  }
  if (texture) {
    // These settings stay on the texture, so they are set for each operation: the same picture may
    // be drawn again in another tint.
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
  }
  const SDL_Rect source = ToSdl(operation.source);
  const auto flip = static_cast<SDL_RendererFlip>(operation.flip);
  switch (operation.kind) {
    case Operation::Kind::Clear:
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_RenderClear(renderer_);
      return;
    case Operation::Kind::Copy: {
      const SDL_Rect target = ToSdl(RectOf(t));
      SDL_RenderCopyEx(renderer_, texture, &source, &target, 0, nullptr, flip);
      return;
    }
    case Operation::Kind::CopyTurned: {
      const SDL_FRect target{t[0], t[1], t[2], t[3]};
      SDL_RenderCopyExF(renderer_, texture, &source, &target, t[4], nullptr, flip);
      return;
    }
    case Operation::Kind::Fill: {
      const SDL_Rect target = ToSdl(RectOf(t));
      // An opaque fill looks the same without blending.
      SDL_SetRenderDrawBlendMode(renderer_, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, r, g, b, a);
      SDL_RenderFillRect(renderer_, &target);
      return;
    }
    case Operation::Kind::Triangle: {
      std::array<SDL_Vertex, 3> vertices;
      for (std::size_t i = 0; i < vertices.size(); ++i) {
        // SDL_RenderGeometry ignores the texture's colour and alpha settings, so each vertex
        // carries the tint.
        vertices[i] = {{t[2 * i], t[2 * i + 1]}, {r, g, b, a}, {operation.uv[2 * i], operation.uv[2 * i + 1]}};
      }
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, texture, vertices.data(), 3, nullptr, 0);
      return;
    }
  }
}

}  // namespace engine
