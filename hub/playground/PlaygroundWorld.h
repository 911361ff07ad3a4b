#pragma once
#include "hub/playground/Playground.h"

namespace Scenes {

// Scene values of the playground's world, in world units.
namespace PlaygroundWorld {
inline constexpr float CameraHalfHeight = 9.6f;
inline constexpr float BackgroundSize = 24;
// With the screen-shape allowance (2.7 on a 9:16 screen) the view stays on the background.
inline constexpr float BaseCameraLimitX = 3.9f;
inline constexpr float StickerWidth = 2.2f;
}  // namespace PlaygroundWorld

// The world under the screen: camera and its target, background, ground, stickers, effects, fish panel and the
// hint panel template. Fills in the screen's fields and the world controller's.
void BuildPlaygroundWorld(Playground& screen, engine::GameObject& canvas);

// The buttons and counters of the screen that lead to the rest of the hub. Their own file, so that the world and
// the controls can grow apart.
void AddPlaygroundControls(Playground& screen, engine::GameObject& canvas);

}  // namespace Scenes
