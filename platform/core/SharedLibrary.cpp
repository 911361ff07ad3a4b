#include "platform/core/SharedLibrary.h"

#include <SDL.h>

#include "platform/core/Log.h"

namespace engine {
namespace {

// SDL keeps its error text per thread and never frees a thread's own storage unless SDL made the thread, so a
// library first opened from a worker would leak it: copy the text and drop the storage.
std::string TakeSdlError(std::string text) {
  text += SDL_GetError();
  SDL_TLSCleanup();
  return text;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& file) : handle_(SDL_LoadObject(file.c_str())) {
  if (!handle_) error_ = TakeSdlError("");  // names the file
}

void* SharedLibrary::Address(const char* symbol) {
  if (!handle_) return nullptr;
  void* address = SDL_LoadFunction(handle_, symbol);
  if (!address) {
    std::string error = TakeSdlError(std::string("Missing function ") + symbol + ": ");
    if (error_.empty()) error_ = std::move(error);  // the first names what went wrong
  }
  return address;
}

void LogUnopened(const std::string& withoutIt, const SharedLibrary& library) {
  Log::Error(withoutIt + ": " + library.error());
}

}  // namespace engine
