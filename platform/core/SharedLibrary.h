#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

// A library opened at run time, so that the program maps it, and the libraries it needs, only when a feature first
// uses it. It stays mapped until the program ends: such libraries keep process-wide state (decoders, TLS, threads
// that may outlive a handle), and opening one again only counts up.
class SharedLibrary {
 public:
  // Not loaded, with the reason in error(), when the file is missing or unusable.
  explicit SharedLibrary(const std::string& file);

  bool isLoaded() const { return handle_ && error_.empty(); }
  // Empty while every lookup so far has succeeded.
  const std::string& error() const { return error_; }

  // The symbol as `Function`, which must be its own type: `decltype(&symbol)` gives it from the library's header.
  // Null, with error() set, when it is missing.
  template <class Function>
  Function Get(const char* symbol) {
    return reinterpret_cast<Function>(Address(symbol));
  }

 private:
  void* Address(const char* symbol);

  void* handle_ = nullptr;
  std::string error_;
};

// A library's file name on the system the game is built for, from its names on each.
constexpr const char* SystemLibraryFile([[maybe_unused]] const char* onLinux, [[maybe_unused]] const char* onAndroid,
                                        [[maybe_unused]] const char* onWindows, [[maybe_unused]] const char* onApple) {
#if defined(__ANDROID__)
  return onAndroid;
#elif defined(_WIN32)
  return onWindows;
#elif defined(__APPLE__)
  return onApple;
#else
  return onLinux;
#endif
}

// In a struct whose SharedLibrary `library` is declared before it: a pointer to the library's function `name`,
// typed from its header and found as the struct is made.
#define KIVO_LIBRARY_FUNCTION(name) decltype(&::name) name = library.Get<decltype(&::name)>(#name)

// The functions of a library opened on first use, from any thread. Each file is opened once for the run, so that
// a missing one is logged once. `Functions` is made from the file name, and has `library` and `isUsable()`.
template <class Functions>
class OnDemandLibrary {
 public:
  // `withoutIt` starts the log line of a library that cannot be opened.
  OnDemandLibrary(std::string file, std::string withoutIt)
      : usual_(file), file_(std::move(file)), withoutIt_(std::move(withoutIt)) {}

  // The file that later lookups open (empty: the usual one), for a build that ships it elsewhere.
  void Use(std::string file) {
    const std::lock_guard lock(mutex_);
    file_ = file.empty() ? usual_ : std::move(file);
  }

  // Null when it cannot be opened or set up.
  const Functions* Get() {
    const std::lock_guard lock(mutex_);
    std::unique_ptr<const Functions>& opened = opened_[file_];
    if (!opened) {
      opened = std::make_unique<const Functions>(file_);
      if (!opened->library.isLoaded()) LogUnopened(withoutIt_, opened->library);
    }
    return opened->isUsable() ? opened.get() : nullptr;
  }

 private:
  std::mutex mutex_;
  const std::string usual_;
  std::string file_;
  const std::string withoutIt_;
  std::map<std::string, std::unique_ptr<const Functions>> opened_;
};

void LogUnopened(const std::string& withoutIt, const SharedLibrary& library);

}  // namespace engine
