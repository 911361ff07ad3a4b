#include "platform/files/Files.h"

#include <SDL_rwops.h>
#include <SDL_thread.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "platform/core/Errors.h"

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

void WriteAndSync(const fs::path& file, std::string_view bytes) {
  const Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
  if (out.get() < 0) Fail("create", file);
  while (!bytes.empty()) {
    const ssize_t written = ::write(out.get(), bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) Fail("write", file);
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(out.get()) != 0) Fail("flush", file);
}

}  // namespace

std::optional<std::string> Files::TryRead(const fs::path& file) {
  thread_local const SdlThreadData freedWithTheThread;
  std::error_code ignored;
  if (fs::is_directory(file, ignored)) return std::nullopt;
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> in(SDL_RWFromFile(file.c_str(), "rb"), &SDL_RWclose);
  const Sint64 size = in ? SDL_RWsize(in.get()) : -1;
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size), '\0');
  if (size > 0 && SDL_RWread(in.get(), bytes.data(), bytes.size(), 1) != 1) return std::nullopt;
  return bytes;
}

std::string Files::Read(const fs::path& file) {
  auto bytes = TryRead(file);
  if (!bytes) throw IoError("cannot read " + file.string());
  return std::move(*bytes);
}

void Files::WriteAtomically(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = file.string() + ".tmp";
  try {
    WriteAndSync(temporary, bytes);
    if (::rename(temporary.c_str(), file.c_str()) != 0) Fail("replace", file);
  } catch (const IoError&) {
    ::unlink(temporary.c_str());
    throw;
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
