#include "app/CommandLine.h"

#include <charconv>

#include "platform/core/Errors.h"

namespace {

std::int64_t ParseFrames(const std::string& text) {
  std::int64_t frames = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
  if (error != std::errc() || end != text.data() + text.size() || frames < 1) {
    throw engine::ArgumentError("--frames takes a whole number from 1, not '" + text + "'");
  }
  return frames;
}

}  // namespace

const char* const CommandLine::Usage = R"(usage: kivo [options]
  --headless         no window and no sound, 60 frames to the second without waiting; needs --frames
  --frames N         quit after N frames
  --input FILE       replay the taps and keys in FILE
  --screenshot FILE  write the last frame to FILE as a PNG
  --data-dir DIR     keep the player's data in DIR (also: KIVO_DATA_DIR)
  --help             show this text
)";

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
  CommandLine result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    const auto value = [&]() -> const std::string& {
      if (++i == arguments.size() || arguments[i].empty()) throw engine::ArgumentError(flag + " needs a value");
      return arguments[i];
    };
    if (flag == "--help") {
      result.help = true;
    } else if (flag == "--headless") {
      result.headless = true;
    } else if (flag == "--frames") {
      result.frames = ParseFrames(value());
    } else if (flag == "--input") {
      result.input = value();
    } else if (flag == "--screenshot") {
      result.screenshot = value();
    } else if (flag == "--data-dir") {
      result.dataDir = value();
    } else {
      throw engine::ArgumentError("unknown option '" + flag + "'");
    }
  }
  if (result.headless && !result.frames && !result.help) throw engine::ArgumentError("--headless needs --frames");
  return result;
}
