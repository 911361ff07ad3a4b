/*
 * Makes SDL surfaces and frees them through their owning pointer.
 */
#include "platform/render/Surface.h"

#include <SDL_surface.h>

#include <string>

#include "platform/core/Errors.h"

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Surface NewSurface(int width, int height) {
  // SDL zeroes the new pixels, so alpha is 0 until something is drawn.
  Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw Error(std::string("cannot make a picture: ") + SDL_GetError());
  return surface;
}

}  // namespace engine
