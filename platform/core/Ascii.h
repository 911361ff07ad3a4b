#pragma once
#include <string>

// Case changes of A to Z only, whatever the device's language; other bytes of a UTF-8 text pass through.
namespace engine::Ascii {

inline std::string ToLower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return text;
}

inline std::string ToUpper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
  }
  return text;
}

}  // namespace engine::Ascii
