/*
 * Makes 128-bit hashes from bytes or from hexadecimal text and writes them as lowercase text that
 * Parse reads back.
 */
#include "platform/sdk/net/Hash128.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Errors.h"
#include "platform/crypto/Crypto.h"

namespace engine {

Hash128 Hash128::Of(std::string_view bytes) {
  std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
  const Crypto* crypto = Crypto::Get();
  if (!crypto ||
      crypto->EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, crypto->EVP_sha256(), nullptr) != 1) {
    // Throws because a default hash returned here would give all addresses the same cache folder.
    throw InvalidStateError("SHA-256 is not available");
  }
  Hash128 hash;
  std::copy_n(digest.begin(), hash.bytes_.size(), hash.bytes_.begin());
  return hash;
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
  Hash128 hash;
  if (text.size() != 2 * hash.bytes_.size()) return std::nullopt;
  const char* pair = text.data();
  for (std::uint8_t& byte : hash.bytes_) {
    // from_chars is content with one digit, so the end pointer is checked: "4g" stops after the 4
    // and is refused, while "4f" gives 79.
    if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
    pair += 2;
  }
  return hash;
}

std::string Hash128::ToString() const {
  constexpr std::string_view Digits = "0123456789abcdef";
  std::string text;
  // Byte 79 gives digits 4 and 15, hence "4f".
  for (const std::uint8_t byte : bytes_) text += {Digits[byte / 16], Digits[byte % 16]};
  return text;
}

}  // namespace engine
