#pragma once
#include <SDL_platform.h>

#include <string>

namespace engine {

// "Linux", "Android", "Windows", "Mac OS X", "iOS" and so on.
inline std::string SystemName() { return SDL_GetPlatform(); }

}  // namespace engine
