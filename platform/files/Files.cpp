#include "platform/files/Files.h"

#include <SDL_rwops.h>
#include <SDL_thread.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <utility>

#include "platform/core/Errors.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const std::string& action, const fs::path& file) {
  throw IoError("cannot " + action + " " + file.string() + ": " + std::generic_category().message(errno));
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// SDL keeps its last error per thread, and frees it by itself only on the threads it started.
struct SdlThreadData {
  ~SdlThreadData() { SDL_TLSCleanup(); }
};

std::string Because(const std::string& action, const fs::path& file, const std::string& reason) {
  return "cannot " + action + " " + file.string() + ": " + reason;
}

std::string SizeText(std::size_t bytes) {
  constexpr std::size_t MiB = std::size_t{1} << 20;
  return bytes % MiB == 0 ? std::to_string(bytes / MiB) + " MiB" : std::to_string(bytes) + " bytes";
}

// Either the bytes, or why a file that is there was not read; neither when there is no such file.
struct Reading {
  std::optional<std::string> bytes;
  std::string problem;
};

Reading ReadThroughSdl(const fs::path& file, std::size_t maxBytes) {
  thread_local const SdlThreadData freedWithTheThread;
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> in(SDL_RWFromFile(file.c_str(), "rb"), &SDL_RWclose);
  if (!in) return {};
  const Sint64 size = SDL_RWsize(in.get());
  if (size < 0) return {std::nullopt, Because("read", file, "its size is unknown")};
  if (static_cast<std::uint64_t>(size) > maxBytes) {
    return {std::nullopt, Because("read", file, "it is larger than " + SizeText(maxBytes))};
  }
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && SDL_RWread(in.get(), bytes.data(), bytes.size(), 1) != 1) {
    return {std::nullopt, Because("read", file, SDL_GetError())};
  }
  return {std::move(bytes), {}};
}

Reading ReadRegularFile(const fs::path& file, std::size_t maxBytes) {
#ifdef __ANDROID__
  if (file.is_relative()) return ReadThroughSdl(file, maxBytes);  // inside the package
#endif
  // Without waiting: opening a pipe for reading would block until something writes to it.
  const Descriptor in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return ReadThroughSdl(file, maxBytes);
    return {std::nullopt, Because("open", file, std::generic_category().message(errno))};
  }
  // Looked at through the open descriptor, so that nothing can be swapped in between.
  struct stat status {};
  if (::fstat(in.get(), &status) != 0) {
    return {std::nullopt, Because("read", file, std::generic_category().message(errno))};
  }
  if (!S_ISREG(status.st_mode)) return {std::nullopt, Because("read", file, "it is not a regular file")};
  const auto tooLarge = [&] {
    return Reading{std::nullopt, Because("read", file, "it is larger than " + SizeText(maxBytes))};
  };
  if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) return tooLarge();

  // The size is only a hint: the file may grow or shrink while it is read.
  std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t filled = 0;
  char beyond[4096];
  for (;;) {
    const bool inside = filled < bytes.size();
    char* target = inside ? bytes.data() + filled : beyond;
    const ssize_t got = ::read(in.get(), target, inside ? bytes.size() - filled : sizeof beyond);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {std::nullopt, Because("read", file, std::generic_category().message(errno))};
    if (!inside) bytes.append(beyond, static_cast<std::size_t>(got));
    filled += static_cast<std::size_t>(got);
    if (filled > maxBytes) return tooLarge();
  }
  bytes.resize(filled);
  return {std::move(bytes), {}};
}

// No two writers alive at once share one: the process number sets this process apart, the counter its threads, and
// the exclusive creation a stray file that a dead process of the same number left behind.
Descriptor CreateTemporaryBeside(const fs::path& file, fs::path& temporary) {
  static std::atomic<std::uint64_t> counter{0};
  for (;;) {
    temporary = file.string() + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (out.get() >= 0 || errno != EEXIST) return out;
  }
}

void WriteAndSync(const Descriptor& out, const fs::path& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(out.get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", file);
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(out.get()) != 0) Fail("flush", file);
}

}  // namespace

std::optional<std::string> Files::TryRead(const fs::path& file, std::size_t maxBytes) {
  Reading reading = ReadRegularFile(file, maxBytes);
  if (!reading.problem.empty()) Log::Error(reading.problem);
  return std::move(reading.bytes);
}

std::string Files::Read(const fs::path& file, std::size_t maxBytes) {
  Reading reading = ReadRegularFile(file, maxBytes);
  if (!reading.bytes)
    throw IoError(reading.problem.empty() ? Because("read", file, "there is no such file") : reading.problem);
  return std::move(*reading.bytes);
}

void Files::WriteAtomically(const fs::path& file, std::string_view bytes) {
  fs::path temporary;
  {
    const Descriptor out = CreateTemporaryBeside(file, temporary);
    if (out.get() < 0) Fail("create", temporary);
    try {
      WriteAndSync(out, temporary, bytes);
    } catch (const IoError&) {
      ::unlink(temporary.c_str());
      throw;
    }
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    Fail("replace", file);
  }
  // Makes the rename itself durable. The new content is in place either way, so a refusal is no failure.
  const Descriptor folder(::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

fs::path Files::MoveAside(const fs::path& file) {
  std::error_code ignored;
  fs::path target = file.string() + ".unreadable";
  for (int n = 2; fs::exists(target, ignored); ++n) target = file.string() + ".unreadable-" + std::to_string(n);
  if (::rename(file.c_str(), target.c_str()) != 0) Fail("move aside", file);
  return target;
}

bool Files::StaysInside(std::string_view relativePath) {
  constexpr std::string_view Forbidden("\\:\0", 3);
  if (relativePath.empty() || relativePath.front() == '/') return false;
  if (relativePath.find_first_of(Forbidden) != std::string_view::npos) return false;
  const fs::path path(relativePath);
  return std::none_of(path.begin(), path.end(), [](const fs::path& step) { return step == ".."; });
}

}  // namespace engine
