#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The first half of a SHA-256 digest. All zero, the default, stands for no hash.
class Hash128 {
 public:
  static Hash128 Of(std::string_view bytes);
  // 32 hexadecimal digits.
  static std::optional<Hash128> Parse(std::string_view text);

  std::string ToString() const;
  bool isValid() const { return *this != Hash128(); }
  bool operator==(const Hash128&) const = default;

 private:
  std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine
