#pragma once
#include <string>

#include "platform/core/Errors.h"

namespace MiniGames::Sudoku::Utils {

// A copy of `input` with the character at `index` replaced.
inline std::string ReplaceAt(const std::string& input, int index, char newChar) {
  if (index < 0 || index >= static_cast<int>(input.size())) throw engine::OutOfRangeError("index");
  std::string copy = input;
  copy[index] = newChar;
  return copy;
}

}  // namespace MiniGames::Sudoku::Utils
