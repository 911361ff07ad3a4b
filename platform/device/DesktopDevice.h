#pragma once

namespace engine {

// Connects the running engine's Device to this computer: its network interfaces, its browser and the user's
// pictures folder.
void UseDesktopDevice();

}  // namespace engine
