#pragma once
#include <string>
#include <string_view>

#include "platform/core/Errors.h"

namespace QUserData {

// Bytes that the cipher refuses: cut short, damaged, or written with another key.
struct CipherError : engine::FormatError {
  using FormatError::FormatError;
};

// The container of saved files: Base64 of a fresh 16-byte vector followed by AES-256-CBC ciphertext with PKCS#7
// padding. Players' files are in this form, so it cannot change.
//
// The key is a build setting that the environment variable KIVO_PROFILE_KEY overrides. One that is not 32
// characters long is an InvalidStateError; an empty argument is an ArgumentMissingError.
class EncryptionUtil {
 public:
  static std::string Encrypt(std::string_view plainText);
  // Throws FormatError. CBC has no integrity check: trust the result only once it has been parsed.
  static std::string Decrypt(std::string_view cipherText);

 private:
  static std::string_view KEY();
  static const unsigned char* KEY_BYTES();
};

}  // namespace QUserData
