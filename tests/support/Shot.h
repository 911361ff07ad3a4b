#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/render/SoftwareDisplay.h"

namespace test_support {

// Saves what the player sees as KIVO_SHOTS/<name>.png, when that folder is set; otherwise does nothing, so that
// the tests that take pictures stay quick.
//
// A name belongs to one test: two tests that save other pictures under it leave the one that finished last, so a
// whole run's shots would depend on the order the tests ran in. Each test runs in a process of its own under
// ctest, where this cannot be seen; a run of a whole test program fails the second test that takes the name.
inline void Shot(const std::string& name) {
  const char* folder = std::getenv("KIVO_SHOTS");
  if (!folder || !*folder) return;
  if (const auto* test = testing::UnitTest::GetInstance()->current_test_info()) {
    static std::map<std::string, std::string> owners;
    const std::string testName = std::string(test->test_suite_name()) + "." + test->name();
    const auto [owner, isNew] = owners.emplace(name, testName);
    if (!isNew && owner->second != testName) ADD_FAILURE() << "The shot " << name << " is " << owner->second << "'s";
  }
  std::filesystem::create_directories(folder);
  engine::SoftwareDisplay().Draw().SavePng(std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace test_support
