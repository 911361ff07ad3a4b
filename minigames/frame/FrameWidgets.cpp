/*
 * Builds the panels, buttons, counters and dialogs of the mini-game screens out of images and
 * texts, with their geometry set in code. A builder attaches its objects to the parent it is given
 * and returns the part that the caller goes on to use. Icons and pictures give up their
 * raycastTarget so that presses reach what lies below them, while the veil and the shade keep
 * theirs. Child names matter as well: AddClickSound finds a control's text by the name "Caption".
 */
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
  // The outer image is the dark edge and the paper lies inside it, 8 units up. On a 600 by 400
  // panel the paper is 594 by 390, which leaves 13 units of edge below it and makes the panel look
  // raised.
  MakeImage(shadow, "Paper", Placement::At({0, 8}, size - Vec2{6, 10}), Sprite::RoundedRect(52), UI::Palette::Paper)
      .raycastTarget = false;
  return shadow;
}

Button& MakeControl(GameObject& parent, const std::string& name, const Placement& placement, const std::string& caption,
                    const std::string& iconPath, Color color, bool clickSound) {
  // Lives until the function returns, so it spans the building of the button, its children and the
  // XButton wiring.
  const DeferredWake untilWired;
  Button& button = MakeButton(parent, name, placement, Sprite::RoundedRect(44), color);
  const float height = placement.size.y;
  const bool hasIcon = !iconPath.empty();
  if (hasIcon) {
    // The icon scales with the control: at a height of 100 it is 70 units a side and is placed 60
    // in from the left.
    Image& icon = MakeImage(button.gameObject(), "Icon",
                            Placement::At({height * 0.6f, 0}, {height * 0.7f, height * 0.7f}, Align::Left),
                            Sprite::Load(iconPath));
    icon.preserveAspect = true;
    icon.raycastTarget = false;
  }
  const float left = hasIcon ? height * 1.05f : 0;
  // Stretched over the control, less the icon's part and 10 units at either end. At a height of
  // 100 and a width of 400, left is 105 and the caption runs from 115 to 390; without an icon it
  // runs from 10 to 390.
  Text& text = MakeText(button.gameObject(), "Caption", {{0, 0}, {1, 1}, {left / 2, 0}, {-left - 20, 0}}, caption,
                        static_cast<int>(height * 0.42f), Color::White());
  text.raycastTarget = false;
  if (clickSound) AddClickSound(button);
  return button;
}

UI::XButton& AddClickSound(Button& control) {
  if (auto* widget = control.GetComponent<UI::XButton>()) return *widget;
  auto& widget = control.gameObject().AddComponent<UI::XButton>();
  widget._optButton = &control;
  widget._optImage = control.image;
  // A control with no such child still gets its XButton, only with no text bound to it.
  if (GameObject* caption = control.gameObject().Find("Caption")) {
    if (auto* text = caption->GetComponent<Text>()) {
      widget._optText = text;
      // Hands the widget the caption already on the label, so both start from the same string.
      widget.SetText(text->text);
    }
  }
  return widget;
}

UI::XText& MakeFigure(GameObject& parent, const std::string& pillName, const std::string& valueName, Vec2 position,
                      const std::string& iconPath, Color pill) {
  GameObject& root =
      MakeImage(parent, pillName, Placement::At(position, {360, 96}), Sprite::RoundedRect(48), pill).gameObject();
  Image& icon = MakeImage(root, "Icon", Placement::At({56, 0}, {84, 84}, Align::Left), Sprite::Load(iconPath));
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  // 120 narrower than the 360 of the pill and moved 50 to the right, the figure runs from 110 to
  // 350, clear of the icon, which ends at 98.
  return UI::MakeXText(root, valueName, {{0, 0}, {1, 1}, {50, 0}, {-120, 0}}, {}, 52);
}

GameObject& MakeLayer(GameObject& canvas, std::string name, bool shown) {
  GameObject& layer = MakeRect(canvas, std::move(name), Placement::Fill());
  layer.SetActive(shown);
  return layer;
}

Image& MakePicture(GameObject& parent, std::string name, const Placement& placement, const char* path) {
  Image& image = MakeImage(parent, std::move(name), placement, Sprite::Load(path));
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

UI::XText& MakeCounter(GameObject& parent, std::string name, Vec2 position, Vec2 anchor, const char* fish,
                       std::string value) {
  constexpr Vec2 Size{440, 110};
  GameObject& board = MakeImage(parent, std::move(name), Placement::At(position, Size, anchor), Sprite::RoundedRect(40),
                                UI::Palette::Paper.WithAlpha(0.9f))
                          .gameObject();
  // The picture follows the board's height: 110 gives a side of 94, with 8 units free above and
  // below.
  MakePicture(board, "Icon", Placement::At({Size.y / 2 + 10, 0}, {Size.y - 16, Size.y - 16}, Align::Left), fish);
  UI::XText& count = UI::MakeXText(board, "Count", Placement::Fill(), std::move(value), 52, UI::Palette::Ink);
  count._text->alignment = Align::Right;
  // The text is right-aligned in a label as wide as the board, so the label is moved 28 units left
  // to keep the digits off the edge.
  count.transform().SetLocalPosition({-28, 0, 0});
  return count;
}

Button& MakePlainButton(GameObject& parent, std::string name, const Placement& placement, const std::string& caption,
                        Color color, Delegate<> onClick, int fontSize) {
  Button& button = MakeButton(parent, std::move(name), placement, Sprite::RoundedRect(28), color);
  if (!caption.empty()) MakeText(button.gameObject(), "Caption", Placement::Fill(8), caption, fontSize, Color::White());
  // Added to the button's handlers, so a caller can add more to the returned button.
  button.onClick.Add(std::move(onClick));
  return button;
}

Button& MakeIconButton(GameObject& parent, std::string name, Vec2 position, float side, SpritePtr picture, Color color,
                       Delegate<> onClick) {
  Button& button = MakePlainButton(parent, std::move(name), Placement::At(position, {side, side}), "", color,
                                   std::move(onClick), 0);
  // The inset is a sixth of the side, so a button of 120 shows a picture of 80 with 20 free all
  // round.
  MakeImage(button.gameObject(), "Icon", Placement::Fill(side / 6), std::move(picture)).raycastTarget = false;
  return button;
}

GameObject& MakeShade(GameObject& parent, std::string name) {
  return MakeImage(parent, std::move(name), Placement::Fill(), Sprite::Square(), Color::Black().WithAlpha(0.6f))
      .gameObject();
}

GameObject& MakeDialog(GameObject& shade, const std::string& title, Vec2 size, Color paper, Color ink) {
  GameObject& panel =
      MakeImage(shade, "Panel", Placement::At({0, 60}, size), Sprite::RoundedRect(40), paper).gameObject();
  // Placed from the panel's top edge: at a height of 800 the title's centre is 300 above the
  // middle, and its box of 110 begins 45 below the edge.
  MakeText(panel, "Title", Placement::At({0, size.y / 2 - 100}, {size.x - 60, 110}), title, 74, ink);
  return panel;
}

UI::XButton& XButtonOf(const Button& control) {
  auto* widget = control.GetComponent<UI::XButton>();
  // Throws with the control's name, so a control built without its click sound is noticed where it
  // is wired.
  if (!widget) throw MissingReferenceError("the control " + control.name() + " has no XButton");
  return *widget;
}

}  // namespace MiniGames::Frame::Widgets
