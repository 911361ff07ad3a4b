#pragma once
#include <bit>
#include <cstddef>
#include <string_view>

namespace engine::Utf8 {

struct Character {
  char32_t code;
  std::size_t length;  // in bytes
};

constexpr bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first character of a text that is not empty. A broken sequence reads as one byte of U+FFFD.
constexpr Character First(std::string_view text) {
  constexpr Character Broken{0xFFFD, 1};
  const auto lead = static_cast<unsigned char>(text.front());
  const std::size_t length = std::countl_one(lead);
  if (length == 0) return {lead, 1};
  if (length == 1 || length > 4 || length > text.size()) return Broken;
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(text[i])) return Broken;
    code = code << 6 | (text[i] & 0x3F);
  }
  return {code, length};
}

// The first `count` characters.
constexpr std::string_view Prefix(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end += First(text.substr(end)).length;
  return text.substr(0, end);
}

constexpr std::string_view WithoutLast(std::string_view text) {
  while (!text.empty() && IsContinuation(text.back())) text.remove_suffix(1);
  return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

// How many 16-bit units the text takes in UTF-16, as Java and C# count a string's length: a character beyond
// U+FFFF counts two.
constexpr std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Character character = First(text.substr(at));
    units += character.code > 0xFFFF ? 2 : 1;
    at += character.length;
  }
  return units;
}

}  // namespace engine::Utf8
