#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws on an SDL renderer in the game's screen coordinates, scaled and letterboxed to the renderer's size.
// A frame is noted down between BeginFrame and EndFrame and reaches the renderer only if it differs from the last
// one that did: a screen at rest costs the noting, not the drawing. A frame that changes a small part can redraw only
// that part, in a picture of its own kept between frames and then copied whole to the renderer.
class Painter {
 public:
  static constexpr Rect WholeTexture{0, 0, 1, 1};
  struct Vertex {
    Vec2 position;  // on the screen
    Vec2 uv;        // 0 to 1 from the texture's bottom left
  };

  // Redraws parts where the renderer draws the same pixels inside a clip as without it: not the software
  // renderer, whose stretched copies are resampled from the clip's edge.
  explicit Painter(SDL_Renderer& renderer);
  Painter(SDL_Renderer& renderer, bool redrawsParts) : renderer_(&renderer), redrawsParts_(redrawsParts) {}

  void BeginFrame(Color background);
  // Draws the frame, unless every call since BeginFrame equals the last frame drawn, whose picture is then still
  // the renderer's. True when it drew.
  bool EndFrame();
  // The next frame is drawn whatever it holds: what the renderer showed was lost or spoilt.
  void Invalidate() { drawnKnown_ = canvasHolds_ = false; }

  void SetClip(const std::optional<Rect>& screenRect);
  // Device pixels per screen pixel.
  float pixelScale() const { return screenToOutput_.right.x; }

  // The rectangle `local`, placed by `toScreen`, showing the part `uv` of the texture.
  void DrawTexture(const Texture& texture, const Affine& toScreen, const Rect& local, Color tint,
                   const Rect& uv = WholeTexture);
  void FillRect(const Affine& toScreen, const Rect& local, Color color);
  // Without a texture the triangle is plain. `scale` is the screen pixels per texture pixel.
  void DrawTriangle(const Texture* texture, std::span<const Vertex, 3> corners, Color tint, float scale = 1);

  // Maps the game's screen (y up) into an area of that many pixels (y down), centred and as large as fits.
  static Affine Letterbox(Vec2 outputSize);

 private:
  using PixelRect = std::array<int, 4>;  // x, y, width, height
  // The pixels a call draws: a texture's id and level, and its version, since a repainted texture keeps its id.
  // Ids are never reused.
  struct PictureKey {
    std::uint64_t id = 0;  // 0: none
    int level = 0;
    std::uint64_t version = 0;
    auto operator<=>(const PictureKey&) const = default;
  };
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  struct Uploaded {
    PictureKey key;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;  // kept for the next version when it has its size
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
    bool holdsKey = false;  // whether `texture` holds the pixels of `key`
  };
  // One renderer call, in output pixels, with everything that decides its pixels, so that two equal calls draw
  // the same. Plain values only: comparing frames reads no texture, and a frame's list is kept in reused storage.
  struct Operation {
    enum class Kind : std::uint8_t { Clear, Copy, CopyTurned, Fill, Triangle };
    Kind kind = Kind::Clear;
    std::uint8_t flip = 0;
    std::array<std::uint8_t, 4> color{};  // red, green, blue, alpha
    PictureKey picture{};
    PixelRect clip{};
    std::array<int, 4> source{};    // in the texture; Clear: the output's width and height
    std::array<float, 6> target{};  // Copy, Fill: a rectangle; CopyTurned: and its angle; Triangle: its corners
    std::array<float, 6> uv{};      // Triangle
    bool operator==(const Operation&) const = default;
  };

  // Good until the next upload.
  const Uploaded& Upload(const Texture& texture, float scale);
  // The texture's pixels at the entry's level into its renderer texture, made anew unless it has their size.
  void SendPixels(Uploaded& entry, const Texture& texture);
  void Note(Operation operation);
  // The pixels that differ between the frame drawn last and the one noted.
  PixelRect Changed(const PixelRect& whole) const;
  bool HasCanvas(const PixelRect& whole);
  // The noted frame, or only what it draws inside `part`.
  void Replay(const PixelRect* part);
  void Run(const Operation& operation);

  SDL_Renderer* renderer_;
  Affine screenToOutput_;
  std::optional<Rect> clip_;
  PixelRect clipPixels_{};
  // Sorted by key. A flat list, which a screen whose pictures come and go (a text's at each change, a scaled
  // picture's at each level) fills and empties in the same storage.
  std::vector<Uploaded> uploaded_;
  std::uint64_t frame_ = 0;
  // Two lists that trade places, so that a steady frame allocates nothing.
  std::vector<Operation> noted_, drawn_;
  bool drawnKnown_ = false;  // whether the renderer still holds `drawn_`
  bool redrawsParts_;
  std::unique_ptr<SDL_Texture, TextureDeleter> canvas_;  // a render target of the output's size
  bool canvasHolds_ = false;                             // whether it holds `drawn_`
};

}  // namespace engine
