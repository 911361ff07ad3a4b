/*
 * Asks SDL where the application may write and where its program lies; SdlText frees the strings
 * SDL hands over, on a throw too.
 */
#include "platform/files/Folders.h"

#include <SDL.h>

#include <memory>

#include "BuildSettings.h"
#include "platform/core/Errors.h"

namespace engine {
namespace {
using SdlText = std::unique_ptr<char, decltype(&SDL_free)>;
}

std::filesystem::path Folders::UserData(const std::string& application) {
  const SdlText folder(SDL_GetPrefPath("", application.c_str()), &SDL_free);
  if (!folder) throw IoError(std::string("there is no folder for user data: ") + SDL_GetError());
  return folder.get();
}

std::filesystem::path Folders::Assets() {
#ifdef __ANDROID__
  // Names joined to an empty path stay relative, and Files reads relative paths from the package
  // through SDL.
  return {};
#else
  const SdlText program(SDL_GetBasePath(), &SDL_free);
  const auto beside = std::filesystem::path(program ? program.get() : ".") / "assets";
  std::error_code ignored;
  return std::filesystem::is_directory(beside, ignored) ? beside : build_settings::AssetFolder;
#endif
}

}  // namespace engine
