/*
 * Tags the world builder puts on colliders, so that contacts can be told apart.
 */
#pragma once

namespace MiniGames::FlappyBird::Tags {
inline constexpr const char* Pipe = "Pipe";
inline constexpr const char* Pipeblank = "Pipeblank";
inline constexpr const char* Floor = "Floor";
}  // namespace MiniGames::FlappyBird::Tags
