#include "platform/device/DesktopDevice.h"

#include <SDL_misc.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <iomanip>
#include <memory>
#include <sstream>

#include "platform/device/Device.h"
#include "platform/files/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// As on a phone, this says that there is a connection, not that any server answers.
bool HasNetworkInterface() {
  ifaddrs* first = nullptr;
  if (::getifaddrs(&first) != 0) return true;  // unknown: let the request itself find out
  const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> list(first, &::freeifaddrs);
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || (entry->ifa_flags & IFF_LOOPBACK) || !(entry->ifa_flags & IFF_RUNNING)) continue;
    if (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6) return true;
  }
  return false;
}

fs::path FolderFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

// The folder's name follows the user's language; the desktop keeps it in user-dirs.dirs.
fs::path PicturesFolder(const fs::path& home) {
  constexpr std::string_view Key = "XDG_PICTURES_DIR=", InHome = "$HOME/";
  fs::path config = FolderFromEnvironment("XDG_CONFIG_HOME");
  if (config.empty()) config = home / ".config";

  std::istringstream lines(Files::TryRead(config / "user-dirs.dirs").value_or(""));
  for (std::string line; std::getline(lines >> std::ws, line);) {
    if (!line.starts_with(Key)) continue;
    std::string value;
    std::istringstream(line.substr(Key.size())) >> std::quoted(value);
    if (value.starts_with(InHome)) return home / value.substr(InHome.size());
    if (value.starts_with('/')) return value;
  }
  return home / "Pictures";
}

}  // namespace

void UseDesktopDevice() {
  Device& device = Device::Get();
  device.hasNetwork = &HasNetworkInterface;
  // SDL runs xdg-open with the address as its one argument; no shell sees it.
  device.openLink = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  if (const fs::path home = FolderFromEnvironment("HOME"); !home.empty()) device.picturesFolder = PicturesFolder(home);
}

}  // namespace engine
