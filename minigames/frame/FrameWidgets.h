#pragma once
#include <string>

#include "platform/core/Delegate.h"
#include "platform/render/Sprite.h"

#include "framework/ui/XButton.h"
#include "framework/ui/XText.h"
#include "platform/ui/Builders.h"

// The look that the second-chance panel and the result board share.
namespace MiniGames::Frame::Widgets {

inline constexpr engine::Color Go = engine::Color::Hex(0x4CAF50);
inline constexpr engine::Color Video = engine::Color::Hex(0x3B88C3);
inline constexpr engine::Color Quiet = engine::Color::Hex(0xA08C78);

// A dark veil over the whole canvas that takes every touch, so that nothing under a panel does.
engine::Image& MakeVeil(engine::GameObject& parent);
// A rounded paper panel.
engine::GameObject& MakePanel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                              engine::Vec2 size);
// A coloured control with an icon on its left and a caption. With `clickSound` it also carries a UI::XButton,
// which plays "button_clicked" on every press; without, it is a plain button, for handlers that play the sound.
engine::Button& MakeControl(engine::GameObject& parent, const std::string& name, const engine::Placement& placement,
                            const std::string& caption, const std::string& iconPath, engine::Color color,
                            bool clickSound);
// An icon followed by a figure, on a pill named `pillName`. Returns the figure, a child of the pill.
UI::XText& MakeFigure(engine::GameObject& parent, const std::string& pillName, const std::string& valueName,
                      engine::Vec2 position, const std::string& iconPath, engine::Color pill);

// The pieces of the games' own screens.
// A layer over the whole canvas, shown or hidden.
engine::GameObject& MakeLayer(engine::GameObject& canvas, std::string name, bool shown);
// A picture that keeps its shape and lets touches through.
engine::Image& MakePicture(engine::GameObject& parent, std::string name, const engine::Placement& placement,
                           const char* path);
// A rounded board with a fish and its count, at the canvas's top; the count's label returned.
UI::XText& MakeCounter(engine::GameObject& parent, std::string name, engine::Vec2 position, engine::Vec2 anchor,
                       const char* fish, std::string value);
// A rounded button with a white caption (none when empty) that calls `onClick`; the handler plays the click.
engine::Button& MakePlainButton(engine::GameObject& parent, std::string name, const engine::Placement& placement,
                                const std::string& caption, engine::Color color, engine::Delegate<> onClick,
                                int fontSize);
// A square plain button that shows a picture.
engine::Button& MakeIconButton(engine::GameObject& parent, std::string name, engine::Vec2 position, float side,
                               engine::SpritePtr picture, engine::Color color, engine::Delegate<> onClick);
// A shade over the whole canvas that takes every touch, under a game's own board (pause, end).
engine::GameObject& MakeShade(engine::GameObject& parent, std::string name);
// A rounded board named "Panel" on a shade, with its title near its top.
engine::GameObject& MakeDialog(engine::GameObject& shade, const std::string& title, engine::Vec2 size,
                               engine::Color paper, engine::Color ink);
// The UI::XButton that a control made with `clickSound` carries.
UI::XButton& XButtonOf(const engine::Button& control);
// Gives a control made by MakeControl the UI::XButton that `clickSound` would have given it, for a game whose
// handlers play the click on some of a panel's controls and not on others. A control that has one keeps it.
UI::XButton& AddClickSound(engine::Button& control);

}  // namespace MiniGames::Frame::Widgets
