#pragma once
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

  // Points `function` at the symbol, or at null with error() set. `function` must have the symbol's own type,
  // which `decltype(&symbol)` gives from the library's header.
  template <class Function>
  void Find(const char* symbol, Function*& function) {
    function = reinterpret_cast<Function*>(Address(symbol));
  }

 private:
  void* Address(const char* symbol);

  void* handle_ = nullptr;
  std::string error_;
};

}  // namespace engine
