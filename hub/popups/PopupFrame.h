#pragma once
#include <string>

#include "framework/scenes/Controller.h"
#include "platform/ui/Builders.h"

namespace Scenes::Popups {

// What every hub popup has: a dark backdrop that catches stray taps, a paper panel that zooms in and out with the
// popup, and a title along its top. The popup's content goes on the panel.
engine::GameObject& MakePopupFrame(Qx::Controller& popup, engine::GameObject& canvas, engine::Vec2 panelSize);

// A title text across the top of a panel of that height.
engine::Placement TitlePlacement(engine::Vec2 panelSize);

}  // namespace Scenes::Popups
