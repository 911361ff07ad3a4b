#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/device/PhotoAlbum.h"

namespace engine {

// Where the device services reach the machine. An engine starts with a make-believe device that touches nothing
// outside its data folder, so no test or scripted run can open a browser or fill somebody's photo album; a real
// run swaps it with UseDesktopDevice. A test may replace any field.
struct Device {
  static Device& Get();
  Device();

  std::function<bool()> hasNetwork;
  // Given only addresses that Application::OpenURL accepted. False when the link could not be handed over.
  std::function<bool(const std::string& url)> openLink;
  std::function<void()> openSettings;  // empty where the application has no settings page

  std::filesystem::path picturesFolder;
  PhotoAlbum::Permission photoPermission = PhotoAlbum::Permission::Granted;
  PhotoAlbum::Permission photoPermissionAnswer = PhotoAlbum::Permission::Granted;  // the player's, when asked
};

}  // namespace engine
