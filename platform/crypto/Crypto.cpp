/*
 * Gives the whole process one lazily opened cipher library, shared by Get and Use.
 */
#include "platform/crypto/Crypto.h"

namespace engine {
namespace {

constexpr const char* SystemFile =
    SystemLibraryFile("libcrypto.so.3", "libcrypto.so", "libcrypto-3-x64.dll", "libcrypto.3.dylib");

// Process-wide, as the library mapping is.
OnDemandLibrary<Crypto>& Files() {
  // Built on the first call, and only once even if several threads arrive together.
  static OnDemandLibrary<Crypto> files(SystemFile, "No cipher library, so no profile can be read or saved");
  return files;
}

}  // namespace

const Crypto* Crypto::Get() { return Files().Get(); }

void Crypto::Use(std::string file) { Files().Use(std::move(file)); }

}  // namespace engine
