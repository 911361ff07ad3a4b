#pragma once
#include <limits>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The look that the test adverts share. Every measure here is in screen pixels.
namespace engine::ads {

inline constexpr int FullScreenOrder = std::numeric_limits<int>::max();
inline constexpr int BannerOrder = FullScreenOrder - 1;

inline constexpr const char* TestAdvertTitle = "Test advert";

namespace Palette {
inline constexpr Color Backdrop = Color::Hex(0x1d2330);
inline constexpr Color Control = Color::Hex(0x3a4458);
inline constexpr Color Accent = Color::Hex(0x3578d4);
inline constexpr Color Video = Color::Hex(0x7a4fd0);
inline constexpr Color Progress = Color::Hex(0xffc83d);
}  // namespace Palette

// A canvas above every sorting layer of the game, which survives scene loads.
GameObject& CreateAdCanvas(std::string name, int sortingOrder);
Image& DrawBox(GameObject& canvas, std::string name, const Rect& rect, Color color, float cornerRadius = 0);
Text& DrawLabel(GameObject& canvas, std::string name, const Rect& rect, std::string text, float fontSize);

}  // namespace engine::ads
