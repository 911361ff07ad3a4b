#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws on an SDL renderer in the game's screen coordinates, scaled and letterboxed to the renderer's size.
class Painter {
 public:
  static constexpr Rect WholeTexture{0, 0, 1, 1};
  struct Vertex {
    Vec2 position;  // on the screen
    Vec2 uv;        // 0 to 1 from the texture's bottom left
  };

  explicit Painter(SDL_Renderer& renderer) : renderer_(&renderer) {}

  void BeginFrame(Color background);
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
  struct Uploaded {
    std::shared_ptr<SDL_Texture> texture;
    int width = 0, height = 0;
    std::uint64_t lastFrame = 0;
  };
  const Uploaded& Upload(const Texture& texture, float scale);

  SDL_Renderer* renderer_;
  Affine screenToOutput_;
  std::optional<Rect> clip_;
  std::map<std::pair<std::uint64_t, int>, Uploaded> uploaded_;  // by texture id and level
  std::uint64_t frame_ = 0;
};

}  // namespace engine
