/*
 * Builds a widget by making the engine element, adding the widget component to its object and
 * filling in the component's handles. Where there is first content, it is set last and through the
 * widget's own methods, because those write through the handles.
 */
#include "framework/ui/WidgetBuilders.h"

namespace UI {

using namespace engine;

namespace {
constexpr float CornerRadius = 36;
}

XText& MakeXText(GameObject& parent, std::string name, const Placement& placement, std::string value, int fontSize,
                 Color color) {
  // Held until the function returns, so that the widget doesn't wake before its handle is set.
  const DeferredWake untilWired;
  Text& text = MakeText(parent, std::move(name), placement, {}, fontSize, color);
  auto& widget = text.gameObject().AddComponent<XText>();
  widget._text = &text;
  widget.SetValue(std::move(value));
  return widget;
}

XImage& MakeXImage(GameObject& parent, std::string name, const Placement& placement, const std::string& imagePath) {
  Image& image = MakeImage(parent, std::move(name), placement, nullptr);
  image.preserveAspect = true;
  auto& widget = image.gameObject().AddComponent<XImage>();
  widget._image = &image;
  // XImage's GetOriginalSize and SetOriginalSize do nothing without this handle.
  widget._rectTransform = &image.rectTransform();
  // Writes to _image, so that handle must be set by now.
  widget.SetImagePath(imagePath);
  return widget;
}

XButton& MakeXButton(GameObject& parent, std::string name, const Placement& placement, std::string caption,
                     Color color) {
  Button& button = MakeButton(parent, std::move(name), placement, Sprite::RoundedRect(CornerRadius), color);
  auto& widget = button.gameObject().AddComponent<XButton>();
  widget._optButton = &button;
  widget._optImage = button.image;
  widget._optText = &MakeText(button.gameObject(), "Caption", Placement::Fill(), {}, 48, Color::White());
  // The label is made empty and filled here, so that Text() and the label agree.
  widget.SetText(std::move(caption));
  return widget;
}

XToggle& MakeXToggle(GameObject& parent, std::string name, const Placement& placement, SpritePtr on, SpritePtr off) {
  // Two components and several handles have to be in place before the toggle wakes.
  const DeferredWake untilWired;
  Image& face = MakeImage(parent, std::move(name), placement, Sprite::RoundedRect(CornerRadius), Palette::Track);
  auto& toggle = face.gameObject().AddComponent<Toggle>();
  toggle.image = &face;
  auto& widget = face.gameObject().AddComponent<XToggle>();
  widget._toggle = &toggle;
  widget._optImage = &face;
  widget._icon = &MakeImage(face.gameObject(), "Icon", Placement::Fill(16), nullptr);
  widget._icon->preserveAspect = true;
  widget._spriteOn = std::move(on);
  widget._spriteOff = std::move(off);
  return widget;
}

ProgressBar& MakeProgressBar(GameObject& parent, std::string name, Vec2 position) {
  constexpr Vec2 Size{ProgressBar::FullWidth, 56};
  // Half the height, 28, as the radius gives the track and the bar round ends.
  const SpritePtr shape = Sprite::RoundedRect(Size.y / 2);
  GameObject& track =
      MakeImage(parent, std::move(name), Placement::At(position, Size), shape, Palette::Track).gameObject();
  auto& widget = track.AddComponent<ProgressBar>();
  // Starts with no width. ProgressBar::Init sets it later: 3 of 10 is 30 %, so 30 * 4.06 = 121.8.
  widget._rect =
      &MakeImage(track, "Bar", Placement::At({}, {0, Size.y}, Align::Left), shape, Palette::Accent).rectTransform();
  // A pivot on the left edge keeps that edge still while the width grows.
  widget._rect->pivot = Align::Left;
  widget._progressText = &MakeXText(track, "Progress", Placement::Fill(), {}, 36);
  return widget;
}

}  // namespace UI
