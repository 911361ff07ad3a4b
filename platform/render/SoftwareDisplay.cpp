/*
 * Draws the world into a surface in memory, then lets the caller read a pixel, take the raw bytes
 * or save a PNG. Until Draw has run, these show no world.
 */
#include "platform/render/SoftwareDisplay.h"

#include <SDL_image.h>

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"

namespace engine {
namespace {

std::shared_ptr<SDL_Renderer> RendererFor(SDL_Surface* surface) {
  // A surface that could not be made arrives here as null, so both failures end in the same throw.
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) throw Error(std::string("cannot draw in memory: ") + SDL_GetError());
  return {renderer, &SDL_DestroyRenderer};
}

}  // namespace

SoftwareDisplay::SoftwareDisplay()
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32, SDL_PIXELFORMAT_RGB888)),
      renderer_(RendererFor(surface_.get())),
      painter_(*renderer_) {}

SoftwareDisplay& SoftwareDisplay::Draw() {
  DrawList::DrawWorld(painter_);
  // SDL may queue its drawing; the flush puts it into the surface before it is read.
  SDL_RenderFlush(renderer_.get());
  return *this;
}

std::uint32_t SoftwareDisplay::Pixel(Vec2 screen) const {
  // Rows count from the top: in a surface 100 high, y 0 is row 99.
  const int x = static_cast<int>(screen.x), y = surface_->h - 1 - static_cast<int>(screen.y);
  if (x < 0 || x >= surface_->w || y < 0 || y >= surface_->h) throw OutOfRangeError("the point is off the screen");
  // The pitch is in bytes, four to a pixel.
  return static_cast<const std::uint32_t*>(surface_->pixels)[y * surface_->pitch / 4 + x] & 0xFFFFFF;
}

std::string_view SoftwareDisplay::bytes() const {
  return {static_cast<const char*>(surface_->pixels), static_cast<std::size_t>(surface_->pitch) * surface_->h};
}

void SoftwareDisplay::SavePng(const std::filesystem::path& file) const {
  if (IMG_SavePNG(surface_.get(), file.c_str()) != 0) {
    throw IoError("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace engine
