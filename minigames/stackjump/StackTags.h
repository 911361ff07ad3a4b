/*
 * Names the tags set on world objects and compared when colliders meet.
 */
#pragma once

namespace MiniGames::StackJump::Tags {
inline constexpr const char* Player = "Player";
inline constexpr const char* Box = "Box";
inline constexpr const char* Ground = "Ground";
}  // namespace MiniGames::StackJump::Tags
