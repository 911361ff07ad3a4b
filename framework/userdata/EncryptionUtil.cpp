/*
 * Turns text into a Base64 container and back, using the OpenSSL functions reached through
 * engine::Crypto. Encrypt draws a vector, enciphers, then encodes both together; Decrypt decodes,
 * checks the size and splits the vector off again. RunCipher serves both directions. No state is
 * kept between calls, and the key is looked up anew for each one.
 */
#include "framework/userdata/EncryptionUtil.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>

#include "BuildSettings.h"
#include "platform/crypto/Crypto.h"

namespace QUserData {
namespace {

constexpr std::size_t BlockSize = 16;
constexpr std::size_t KeySize = 32;

// The numbers matter: they are passed as the last argument of EVP_CipherInit_ex, where 1 enciphers
// and 0 deciphers.
enum class Direction { Decipher = 0, Encipher = 1 };

const engine::Crypto& Library() {
  const engine::Crypto* crypto = engine::Crypto::Get();
  if (!crypto) throw engine::InvalidStateError("the cipher is not available");
  return *crypto;
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

// OpenSSL counts in int, and its output is longer than its input.
int Length(std::string_view text) {
  // Half the int range leaves room for Base64, which grows its input by a third, and for an extra
  // cipher block.
  if (text.size() > INT_MAX / 2) throw engine::FormatError("the text is too long for the cipher");
  return static_cast<int>(text.size());
}

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes, or part of 3, become 4 characters, and EVP_EncodeBlock adds a closing zero. 32
  // bytes need 44 + 1; the returned length then trims the zero.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(Library().EVP_EncodeBlock(Bytes(text), Bytes(bytes), Length(bytes)));
  return text;
}

std::string FromBase64(std::string_view source) {
  std::string text(source);
  std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const auto isDigit = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  };
  // OpenSSL's decoder is laxer than this, and it keeps the padding as zero bytes.
  const std::string_view padding(std::ranges::find_if_not(text, isDigit), text.end());
  std::string bytes(text.size() / 4 * 3, '\0');
  // The padding is everything from the first character that is no digit, so only nothing, "=" or
  // "==" passes, and only at the end.
  if (text.size() % 4 != 0 || !std::string_view("==").starts_with(padding) ||
      Library().EVP_DecodeBlock(Bytes(bytes), Bytes(text), Length(text)) < 0) {
    throw engine::FormatError("the text is not Base64");
  }
  // 44 characters with one "=" decode to 33 bytes, of which the last is filler, leaving 32.
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

std::string RunCipher(Direction direction, const unsigned char* key, std::string_view vector, std::string_view input) {
  const engine::Crypto& crypto = Library();
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(crypto.EVP_CIPHER_CTX_free)> cipher(crypto.EVP_CIPHER_CTX_new(),
                                                                                     crypto.EVP_CIPHER_CTX_free);
  // Padding can lengthen the result by up to one whole block: 16 plain bytes become 32.
  std::string output(input.size() + BlockSize, '\0');
  int body = 0, tail = 0;
  if (!cipher ||
      !crypto.EVP_CipherInit_ex(cipher.get(), crypto.EVP_aes_256_cbc(), nullptr, key, Bytes(vector),
                                static_cast<int>(direction)) ||
      !crypto.EVP_CipherUpdate(cipher.get(), Bytes(output), &body, Bytes(input), Length(input))) {
    throw engine::InvalidStateError("the cipher is not available");
  }
  // Writes behind what the update produced. Three plain bytes give body 0 and tail 16 when
  // enciphered; those 16 give body 0 and tail 3 on the way back.
  if (!crypto.EVP_CipherFinal_ex(cipher.get(), Bytes(output) + body, &tail)) {
    throw CipherError("bad padding: the text is damaged or was written with another key");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string_view EncryptionUtil::KEY() {
  const char* fromEnvironment = std::getenv("KIVO_PROFILE_KEY");
  // A variable that is set but empty counts as unset.
  return fromEnvironment && *fromEnvironment ? fromEnvironment : build_settings::ProfileKey;
}

const unsigned char* EncryptionUtil::KEY_BYTES() {
  if (KEY().size() != KeySize) throw engine::InvalidStateError("KIVO_PROFILE_KEY must be 32 characters long");
  return Bytes(KEY());
}

std::string EncryptionUtil::Encrypt(std::string_view plainText) {
  if (plainText.empty()) throw engine::ArgumentMissingError("plainText is empty");
  std::string vector(BlockSize, '\0');
  if (Library().RAND_bytes(Bytes(vector), BlockSize) != 1) {
    throw engine::InvalidStateError("no random bytes are available");
  }
  // The vector goes in front in the clear, since Decrypt needs it to start. Being random, it makes
  // equal texts encipher differently.
  return ToBase64(vector + RunCipher(Direction::Encipher, KEY_BYTES(), vector, plainText));
}

std::string EncryptionUtil::Decrypt(std::string_view cipherText) {
  if (cipherText.empty()) throw engine::ArgumentMissingError("cipherText is empty");
  const unsigned char* key = KEY_BYTES();
  const std::string decoded = FromBase64(cipherText);
  // The least possible is the vector plus one block, 32 bytes, because padding fills a block even
  // for a single character.
  if (decoded.size() < 2 * BlockSize || decoded.size() % BlockSize != 0) {
    throw CipherError("the text is not a whole number of cipher blocks");
  }
  const std::string_view container = decoded;
  return RunCipher(Direction::Decipher, key, container.substr(0, BlockSize), container.substr(BlockSize));
}

}  // namespace QUserData
