#pragma once
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <string>

#include "platform/core/SharedLibrary.h"

namespace engine {

// OpenSSL's libcrypto, opened on first use rather than linked: it was the largest library mapped before the first
// frame, which needs no cipher or hash.
struct Crypto {
  explicit Crypto(const std::string& file) : library(file) {}
  bool isUsable() const { return library.isLoaded(); }

  SharedLibrary library;
  KIVO_LIBRARY_FUNCTION(EVP_CIPHER_CTX_new);
  KIVO_LIBRARY_FUNCTION(EVP_CIPHER_CTX_free);
  KIVO_LIBRARY_FUNCTION(EVP_CipherInit_ex);
  KIVO_LIBRARY_FUNCTION(EVP_CipherUpdate);
  KIVO_LIBRARY_FUNCTION(EVP_CipherFinal_ex);
  KIVO_LIBRARY_FUNCTION(EVP_aes_256_cbc);
  KIVO_LIBRARY_FUNCTION(EVP_EncodeBlock);
  KIVO_LIBRARY_FUNCTION(EVP_DecodeBlock);
  KIVO_LIBRARY_FUNCTION(EVP_Digest);
  KIVO_LIBRARY_FUNCTION(EVP_sha256);
  KIVO_LIBRARY_FUNCTION(RAND_bytes);

  // Null, logged the first time, when the library cannot be opened. Any thread.
  static const Crypto* Get();
  // The file that later calls open (empty: the system's), for a build that ships its own.
  static void Use(std::string file);
};

}  // namespace engine
