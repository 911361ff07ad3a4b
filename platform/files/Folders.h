#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Folders {
 public:
  // The system's private folder for this user and application. Throws IoError when there is none.
  static std::filesystem::path UserData(const std::string& application);
  // The package on Android; elsewhere "assets" beside the program, or else the one in the source tree.
  static std::filesystem::path Assets();
};

}  // namespace engine
