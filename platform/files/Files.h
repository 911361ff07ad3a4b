#pragma once
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Whole-file reading and writing; safe from any thread. Failures throw IoError.
class Files {
 public:
  static constexpr std::size_t NoLimit = std::numeric_limits<std::size_t>::max();
  // What a file the player or a deployment can put in place (the profile, the settings, a configuration) may
  // weigh before it is refused unread.
  static constexpr std::size_t StoredFileLimit = std::size_t{4} << 20;

  // Only a regular file of at most `maxBytes` is read: a pipe or a device could block, and a huge file would be
  // held whole in memory. Anything else throws, naming the file and the reason.
  static std::string Read(const std::filesystem::path& file, std::size_t maxBytes = NoLimit);
  // Empty when the file is absent; when it is there but refused or unreadable, also logs an error. Through SDL's
  // file layer when the system has no such file, which on Android finds a relative path inside the package.
  static std::optional<std::string> TryRead(const std::filesystem::path& file, std::size_t maxBytes = NoLimit);

  // Whatever cuts the write short, the file holds either its old content or all of the new. Writers that race
  // each other each go through a temporary file of their own, so the last rename wins with a whole file.
  static void WriteAtomically(const std::filesystem::path& file, std::string_view bytes);

  // Renames a file to its name plus ".unreadable" (numbered when that is taken) and returns the new path.
  static std::filesystem::path MoveAside(const std::filesystem::path& file);

  // True for a relative path that cannot lead out of the folder it is joined to.
  static bool StaysInside(std::string_view relativePath);
};

}  // namespace engine
