/*
 * Declares the builders and the colours they share, so that a scene doesn't have to connect the
 * handles itself.
 */
#pragma once
#include <string>

#include "framework/ui/ProgressBar.h"
#include "framework/ui/XButton.h"
#include "framework/ui/XImage.h"
#include "framework/ui/XText.h"
#include "framework/ui/XToggle.h"
#include "platform/ui/Builders.h"

// For scene builders: each makes a widget wired to its engine elements, in the game's look.
namespace UI {

namespace Palette {
inline constexpr engine::Color Paper = engine::Color::Hex(0xFFF6E5);
inline constexpr engine::Color Ink = engine::Color::Hex(0x5B4636);
// Fills buttons by default, and the growing part of the progress bar.
inline constexpr engine::Color Accent = engine::Color::Hex(0xF59E42);
// Lies behind the progress bar and colours the face of a toggle.
inline constexpr engine::Color Track = engine::Color::Hex(0xEBD9BC);
}  // namespace Palette

XText& MakeXText(engine::GameObject& parent, std::string name, const engine::Placement& placement, std::string value,
                 int fontSize, engine::Color color = Palette::Ink);
// An empty path makes an image without a sprite.
XImage& MakeXImage(engine::GameObject& parent, std::string name, const engine::Placement& placement,
                   const std::string& imagePath);
// Sets no normal or disabled sprite, so SetEnable switches the engine button's interactable flag
// until both are given.
XButton& MakeXButton(engine::GameObject& parent, std::string name, const engine::Placement& placement,
                     std::string caption, engine::Color color = Palette::Accent);
XToggle& MakeXToggle(engine::GameObject& parent, std::string name, const engine::Placement& placement,
                     engine::SpritePtr on, engine::SpritePtr off);
// Takes no size, since the width is ProgressBar::FullWidth, and has no numbers to show until
// ProgressBar::Init is called.
ProgressBar& MakeProgressBar(engine::GameObject& parent, std::string name, engine::Vec2 position);

}  // namespace UI
