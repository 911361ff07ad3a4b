#pragma once

// The scene framework's own ready-made objects.
namespace Qx::SceneTemplates {

inline constexpr const char* Transition = "SceneTransition";
inline constexpr const char* Shield = "Shield";
inline constexpr int TransitionSortingOrder = 30000;  // above every screen and the tutorial's highlights

void Register();

}  // namespace Qx::SceneTemplates
