#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The files shipped with the game, by path inside the asset folder. Each kind of asset has a static
// `Load(path)` on top of this that takes the path without its extension and gives null when there is none.
class AssetStore {
 public:
  // Empty when there is no such file. A path that leaves the asset folder is refused and logged.
  static std::optional<std::string> Read(const std::string& file);
  // The first of path + extension that exists.
  static std::optional<std::string> ReadAny(const std::string& path,
                                            std::initializer_list<std::string_view> extensions);

  // Stands in for a file until the engine ends; no bytes hides it.
  static void Override(const std::string& file, std::optional<std::string> bytes);
};

}  // namespace engine
