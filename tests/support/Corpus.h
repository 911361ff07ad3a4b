/*
 * Reads one folder of test inputs into a map sorted by file name, so the order does not depend on
 * the file system.
 */
#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/files/Files.h"

namespace test_support {

// The files of tests/corpus/<folder>, name to content.
inline std::map<std::string, std::string> ReadCorpus(const std::string& folder) {
  std::map<std::string, std::string> files;
  // A missing folder throws here instead of giving an empty map; subfolders are not descended
  // into.
  for (const auto& entry : std::filesystem::directory_iterator(KIVO_SOURCE_DIR "/tests/corpus/" + folder)) {
    files[entry.path().filename().string()] = engine::Files::Read(entry.path());
  }
  return files;
}

}  // namespace test_support
