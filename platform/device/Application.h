#pragma once
#include <filesystem>
#include <string>

namespace engine {

class Application {
 public:
  static const std::string& identifier();
  static const std::string& version();
  static const std::filesystem::path& persistentDataPath();

  // The setting "device.network" forces the answer when it is "online" or "offline".
  static bool IsInternetReachable();

  // Opens an http or https address in the browser. Anything else is refused: the system's opener would just as
  // well run a file. False, with a logged error, when the link was refused or could not be handed over.
  static bool OpenURL(const std::string& url);
};

}  // namespace engine
