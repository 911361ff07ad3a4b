#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "platform/input/Input.h"

namespace engine {

// Input replayed from a text, one action a line after the frame (from 1) that receives it. Positions are as in a
// screenshot: pixels from the top left.
//   30 tap 270 480
//   40 down 100 500     also move and up; a finger's id may follow
//   50 key back         left, right, up, down, back, backspace, enter, space
//   60 text Hello
//   # a comment
class InputScript {
 public:
  InputScript() = default;
  // Throws FormatError, naming the line.
  explicit InputScript(const std::string& text);

  // Call it before running that frame.
  void Push(std::int64_t frame) const;

 private:
  bool ParseLine(const std::string& line);

  std::multimap<std::int64_t, InputEvent> events_;
};

}  // namespace engine
