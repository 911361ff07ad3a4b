/*
 * Turns the system name the engine reports into the platform name used for bundles, so "Mac OS X"
 * gives "StandaloneOSX"; an unlisted name is logged and returned unchanged.
 */
#include "services/download/Utility.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/device/SystemName.h"

namespace AssetBundles {

std::string Utility::GetPlatformName() {
  static const std::map<std::string, std::string> Names{
      {"Mac OS X", "StandaloneOSX"}, {"Windows", "StandaloneWindows"}, {"iOS", "iOS"},   {"Android", "Android"},
      {"Linux", "StandaloneLinux"},  {"Emscripten", "WebGL"},          {"tvOS", "tvOS"},
  };
  const std::string system = engine::SystemName();
  // The match is exact, case included: "windows" would miss the table.
  if (Names.contains(system)) return Names.at(system);
  engine::Log::Info("Unknown BuildTarget: Using Default Enum Name: " + system);
  return system;
}

}  // namespace AssetBundles
