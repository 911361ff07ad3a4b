#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

struct CommandLine {
  static const char* const Usage;
  // Without the program's name. Throws engine::ArgumentError.
  static CommandLine Parse(const std::vector<std::string>& arguments);

  bool help = false;
  bool headless = false;
  std::optional<std::int64_t> frames, tally;
  std::filesystem::path input, screenshot, dataDir, dumpUi;
  // Without a seed every run draws differently; `now` is a local time.
  std::optional<std::uint32_t> seed;
  std::optional<engine::DateTime> now;
};
