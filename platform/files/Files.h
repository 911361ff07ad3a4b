#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reading and writing; safe from any thread. Failures throw IoError.
class Files {
 public:
  static std::string Read(const std::filesystem::path& file);
  // Through SDL's file layer, which on Android finds a relative path inside the package.
  static std::optional<std::string> TryRead(const std::filesystem::path& file);

  // Whatever cuts the write short, the file holds either its old content or all of the new.
  static void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

  // Renames a file to its name plus ".unreadable" (numbered when that is taken) and returns the new path.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);

  // True for a relative path that cannot lead out of the folder it is joined to.
  static bool StaysInside(std::string_view relativePath);
};

}  // namespace engine
