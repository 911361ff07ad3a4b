/*
 * Turns the program's arguments into a CommandLine, or throws engine::ArgumentError with a message
 * for the player. Parse walks the list once from left to right, and the helpers above it convert
 * one value each, refusing a text that fits only in part. A repeated flag overwrites its earlier
 * value. The one rule that joins two flags is checked after the loop, so their order does not
 * matter.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string_view>

#include "platform/core/Errors.h"

namespace {

std::int64_t ParseFrames(const std::string& flag, const std::string& text) {
  std::int64_t frames = 0;
  // from_chars stops at the first character it cannot use and still reports success, so `end` has
  // to be compared too: "12x" gives 12 with `end` on the x. An empty text or a number too large
  // for 64 bits sets `error`, while "0" and "-5" convert and fail the test against 1.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), frames);
  if (error != std::errc() || end != text.data() + text.size() || frames < 1) {
    throw engine::ArgumentError(flag + " takes a whole number from 1, not '" + text + "'");
  }
  return frames;
}

std::uint32_t ParseSeed(const std::string& text) {
  std::uint32_t seed = 0;
  // For an unsigned type from_chars takes no minus sign, so "-1" is an error rather than a huge
  // seed, and 4294967296 is out of range. Zero is a valid seed.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw engine::ArgumentError("--seed takes a whole number from 0 to 4294967295, not '" + text + "'");
  }
  return seed;
}

engine::DateTime ParseLocalTime(const std::string& text) {
  const auto refuse = [&] {
    return engine::ArgumentError("--now takes a local time as YYYY-MM-DDTHH:MM:SS, not '" + text + "'");
  };
  constexpr std::string_view Pattern = "dddd-dd-ddTdd:dd:dd";
  // With the length and every digit checked here, the stoi calls below get two or four digits and
  // cannot fail.
  if (text.size() != Pattern.size()) throw refuse();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Pattern[i] == 'd' ? (text[i] < '0' || text[i] > '9') : text[i] != Pattern[i]) throw refuse();
  }
  const auto part = [&](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
  try {
    // The pattern checks only the shape: "2023-13-01T00:00:00" passes it, and an OutOfRangeError
    // from the constructor then becomes the same refusal.
    return engine::DateTime(part(0, 4), part(5, 2), part(8, 2), part(11, 2), part(14, 2), part(17, 2),
                            engine::DateTime::Kind::Local);
  } catch (const engine::OutOfRangeError&) {
    throw refuse();
  }
}

}  // namespace

const char* const CommandLine::Usage = R"(usage: kivo [options]
  --headless         no window and no sound, 60 frames to the second without waiting; needs --frames
  --frames N         quit after N frames
  --input FILE       replay the taps and keys in FILE; a target that is never found ends the run with status 3
  --screenshot FILE  write the last frame to FILE as a PNG
  --dump-ui FILE     write what the last frame shows to FILE as JSON: screens, and each element's name,
                     kind, text, rectangle and whether a tap would reach it
  --data-dir DIR     keep the player's data in DIR (also: KIVO_DATA_DIR)
  --seed N           draw every random choice from N, so that a run repeats
  --now TIME         start the local clock at TIME (YYYY-MM-DDTHH:MM:SS); it runs on with the game
  --tally N          log every N frames, and at the end, how many frames the window has presented
  --help             show this text
)";

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
  CommandLine result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    const auto value = [&]() -> const std::string& {
      // Moves the loop's own index, so that the value is not read as the next flag. `flag` still
      // refers to the option itself. An empty value counts as missing, since an empty path in the
      // result means that the option was not given.
      if (++i == arguments.size() || arguments[i].empty()) throw engine::ArgumentError(flag + " needs a value");
      return arguments[i];
    };
    if (flag == "--help") {
      result.help = true;
    } else if (flag == "--headless") {
      result.headless = true;
    } else if (flag == "--frames") {
      result.frames = ParseFrames(flag, value());
    } else if (flag == "--tally") {
      result.tally = ParseFrames(flag, value());
    } else if (flag == "--input") {
      result.input = value();
    } else if (flag == "--screenshot") {
      result.screenshot = value();
    } else if (flag == "--dump-ui") {
      result.dumpUi = value();
    } else if (flag == "--data-dir") {
      result.dataDir = value();
    } else if (flag == "--seed") {
      result.seed = ParseSeed(value());
    } else if (flag == "--now") {
      result.now = ParseLocalTime(value());
    } else {
      throw engine::ArgumentError("unknown option '" + flag + "'");
    }
  }
  // A headless run has no window to close, so the frame count is what ends it. With --help nothing
  // runs, and the count is not asked for.
  if (result.headless && !result.frames && !result.help) throw engine::ArgumentError("--headless needs --frames");
  return result;
}
