#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/render/Painter.h"
#include "platform/render/Surface.h"

namespace engine {

// Draws the world into memory, the same bytes on every run: `SoftwareDisplay().Draw().SavePng("shot.png")`.
// With neither this nor a Window nothing is drawn at all, which is how logic tests run.
class SoftwareDisplay {
 public:
  SoftwareDisplay();

  SoftwareDisplay& Draw();
  // 0xRRGGBB at a screen position.
  std::uint32_t Pixel(Vec2 screen) const;
  std::string_view bytes() const;
  // Throws IoError.
  void SavePng(const std::filesystem::path& file) const;

 private:
  Surface surface_;
  std::shared_ptr<SDL_Renderer> renderer_;
  Painter painter_;
};

}  // namespace engine
