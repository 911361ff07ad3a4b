#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/render/SoftwareDisplay.h"

namespace test_support {

// Saves what the player sees as KIVO_SHOTS/<name>.png, when that folder is set; otherwise does nothing, so that
// the tests that take pictures stay quick.
inline void Shot(const std::string& name) {
  const char* folder = std::getenv("KIVO_SHOTS");
  if (!folder || !*folder) return;
  std::filesystem::create_directories(folder);
  engine::SoftwareDisplay().Draw().SavePng(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace test_support
