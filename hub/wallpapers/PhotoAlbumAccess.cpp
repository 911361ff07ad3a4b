/*
 * Settles the album permission in two stages: the existing state is checked first, and only an
 * undecided one goes on to a request. A player is therefore never sent to the settings page and
 * asked in the same call.
 */
#include "hub/wallpapers/PhotoAlbumAccess.h"

#include "hub/shop/ShopMessages.h"
#include "platform/device/PhotoAlbum.h"

namespace Scenes::Wallpapers {

using engine::PhotoAlbum;

bool RequestPhotoAlbumAccess() {
  switch (PhotoAlbum::CheckPermission()) {
    case PhotoAlbum::Permission::Granted:
      return true;
    case PhotoAlbum::Permission::Denied:
      if (PhotoAlbum::CanOpenSettings()) PhotoAlbum::OpenSettings();
      return false;
    case PhotoAlbum::Permission::ShouldAsk:
      break;
  }
  switch (PhotoAlbum::RequestPermission()) {
    case PhotoAlbum::Permission::Granted:
      return true;
    case PhotoAlbum::Permission::Denied:
      ShowStepsRequired();
      return false;
    // An answer that is still undecided counts as no, without the box.
    default:
      return false;
  }
}

void ShowStepsRequired() {
  ShopMessages::ShowMessage("Steps Required",
                            "Wallpaper wasn\u2019t saved to Camera Roll. Please enable in Settings/Privacy/Photos.");
}

}  // namespace Scenes::Wallpapers
