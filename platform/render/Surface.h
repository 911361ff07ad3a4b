#pragma once
#include <memory>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Transparent ARGB8888. Throws engine::Error when there is no memory for it.
Surface NewSurface(int width, int height);

}  // namespace engine
