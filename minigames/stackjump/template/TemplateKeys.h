#pragma once
#include <string>

#include "minigames/stackjump/PlayerMovement.h"

// The front end's own stored keys and the engine scenes it opens by name.
namespace MiniGames::StackJump::Template {

namespace Keys {
inline constexpr const char* TotalCoins = "TotalCoins";
inline constexpr const char* OpenShopOnLoad = "OpenShopOnLoad";
// The hat the hero wears: 0 for none, n for the n-th hat.
inline constexpr const char* CurrentPlayer = PlayerMovement::CurrentPlayerKey;
// Item 0 is always owned and has no key.
inline std::string IsBought(int item) { return "IsBought" + std::to_string(item); }
}  // namespace Keys

namespace SceneNames {
inline constexpr const char* MainMenuScene = "MainMenuScene";
inline constexpr const char* GameScene = "GameScene";
}  // namespace SceneNames

}  // namespace MiniGames::StackJump::Template
