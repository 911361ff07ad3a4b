#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/files/Files.h"
#include "platform/testing/TemporaryFolder.h"

namespace test_support {

// Deciphers a saved file with the openssl command line, as a check of the format that shares no code with the game.
// Empty when openssl refuses it.
inline std::string DecryptWithOpenssl(const std::filesystem::path& file, std::string_view key) {
  const auto hex = [](std::string_view bytes) {
    std::string text;
    for (const unsigned char byte : bytes) text += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
    return text;
  };
  const engine::TemporaryFolder work;
  const auto run = [&](const std::string& command) {
    return std::system(("cd '" + work.path().string() + "' && " + command).c_str()) == 0;
  };
  std::filesystem::copy_file(file, work.path() / "saved");
  if (!run("openssl base64 -d -A -in saved -out container")) return {};
  const std::string vector = engine::Files::Read(work.path() / "container").substr(0, 16);
  if (!run("tail -c +17 container | openssl enc -d -aes-256-cbc -K " + hex(key) + " -iv " + hex(vector) +
           " -out plain"))
    return {};
  return engine::Files::Read(work.path() / "plain");
}

}  // namespace test_support
