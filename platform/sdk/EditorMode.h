#pragma once
#include "platform/settings/Config.h"

namespace engine {

// A developer's run rather than a player's: services use the game log and local files instead of their clients.
inline bool IsEditorMode() { return Config::GetBool("app.editor_mode"); }

}  // namespace engine
