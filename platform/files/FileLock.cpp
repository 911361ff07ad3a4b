#include "platform/files/FileLock.h"

#include <utility>

#include "platform/core/Errors.h"

// flock() is on Linux, Android and the other POSIX systems. It belongs to the open file, not to the process, so a
// second hold taken within one process is refused too, and a crash lets go of it with the descriptor. On Windows the
// same would be LockFileEx on a handle opened without FILE_SHARE_WRITE; nothing builds for Windows yet.
#if defined(_WIN32)
#error "FileLock needs a Windows branch: LockFileEx with LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY"
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace engine {

std::optional<FileLock> FileLock::TryAcquire(const std::filesystem::path& file) {
  const auto failed = [&](const char* action) {
    return IoError(std::string("cannot ") + action + " " + file.string() + ": " +
                   std::generic_category().message(errno));
  };
  std::error_code error;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), error);
  if (error) throw IoError("cannot create the folder of " + file.string() + ": " + error.message());

  FileLock lock(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
  if (lock.descriptor_ < 0) throw failed("create");
  int result;
  while ((result = ::flock(lock.descriptor_, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (result == 0) return lock;
  if (errno == EWOULDBLOCK) return std::nullopt;
  throw failed("lock");
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FileLock& FileLock::operator=(FileLock&& other) noexcept {
  if (this != &other) {
    FileLock released(std::move(*this));
    descriptor_ = std::exchange(other.descriptor_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (descriptor_ >= 0) ::close(descriptor_);  // which lets go of the lock
}

}  // namespace engine
