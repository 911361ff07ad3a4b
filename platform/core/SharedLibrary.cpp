#include "platform/core/SharedLibrary.h"

#include <SDL.h>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& file) : handle_(SDL_LoadObject(file.c_str())) {
  if (!handle_) error_ = SDL_GetError();  // names the file
}

void* SharedLibrary::Address(const char* symbol) {
  if (!handle_) return nullptr;
  void* address = SDL_LoadFunction(handle_, symbol);
  if (!address && error_.empty()) error_ = std::string("Missing function ") + symbol + ": " + SDL_GetError();
  return address;
}

}  // namespace engine
