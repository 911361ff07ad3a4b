#pragma once

namespace Scenes::Wallpapers {

// Whether a wallpaper purchase may go on, asking the player where the device wants that. A refused request opens
// the "Steps Required" box; a permission refused before opens the application's settings page where there is
// one. Nothing is charged on either path: the caller buys only on true.
bool RequestPhotoAlbumAccess();

// The box that tells the player how to let the game into the photo album.
void ShowStepsRequired();

}  // namespace Scenes::Wallpapers
