#include "minigames/frame/FrameWidgets.h"

#include "framework/ui/WidgetBuilders.h"
#include "framework/ui/XButton.h"

namespace MiniGames::Frame::Widgets {

using namespace engine;

Image& MakeVeil(GameObject& parent) {
  return MakeImage(parent, "Veil", Placement::Fill(), Sprite::Square(), Color::Black().WithAlpha(0.55f));
}

GameObject& MakePanel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
  GameObject& shadow =
      MakeImage(parent, name, Placement::At(position, size), Sprite::RoundedRect(56), UI::Palette::Ink).gameObject();
  MakeImage(shadow, "Paper", Placement::At({0, 8}, size - Vec2{6, 10}), Sprite::RoundedRect(52), UI::Palette::Paper)
      .raycastTarget = false;
  return shadow;
}

Button& MakeControl(GameObject& parent, const std::string& name, const Placement& placement, const std::string& caption,
                    const std::string& iconPath, Color color, bool clickSound) {
  const DeferredWake untilWired;
  Button& button = MakeButton(parent, name, placement, Sprite::RoundedRect(44), color);
  const float height = placement.size.y;
  const bool hasIcon = !iconPath.empty();
  if (hasIcon) {
    Image& icon = MakeImage(button.gameObject(), "Icon",
                            Placement::At({height * 0.6f, 0}, {height * 0.7f, height * 0.7f}, Align::Left),
                            Sprite::Load(iconPath));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
  }
  const float left = hasIcon ? height * 1.05f : 0;
  Text& text = MakeText(button.gameObject(), "Caption", {{0, 0}, {1, 1}, {left / 2, 0}, {-left - 20, 0}}, caption,
                        static_cast<int>(height * 0.42f), Color::White());
  text.raycastTarget = false;
  if (clickSound) {
    auto& widget = button.gameObject().AddComponent<UI::XButton>();
    widget._optButton = &button;
    widget._optImage = button.image;
    widget._optText = &text;
    widget.SetText(caption);
  }
  return button;
}

UI::XText& MakeFigure(GameObject& parent, const std::string& pillName, const std::string& valueName, Vec2 position,
                      const std::string& iconPath, Color pill) {
  GameObject& root =
      MakeImage(parent, pillName, Placement::At(position, {360, 96}), Sprite::RoundedRect(48), pill).gameObject();
  Image& icon = MakeImage(root, "Icon", Placement::At({56, 0}, {84, 84}, Align::Left), Sprite::Load(iconPath));
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  return UI::MakeXText(root, valueName, {{0, 0}, {1, 1}, {50, 0}, {-120, 0}}, {}, 52);
}

}  // namespace MiniGames::Frame::Widgets
