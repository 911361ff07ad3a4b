#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// An exclusive hold on a file, against every other process, for as long as the object lives. The system lets go
// of it when the process ends, however it ends, so a crash leaves nothing to clean up.
class FileLock {
 public:
  // Creates the file (and its folder) when missing. Empty when another process holds it; throws IoError when the
  // file cannot be made or locked for another reason.
  static std::optional<FileLock> TryAcquire(const std::filesystem::path& file);

  FileLock(FileLock&& other) noexcept;
  FileLock& operator=(FileLock&& other) noexcept;
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  ~FileLock();

 private:
  explicit FileLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_ = -1;
};

}  // namespace engine
