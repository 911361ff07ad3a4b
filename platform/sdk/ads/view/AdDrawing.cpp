/*
 * Builds the canvas, boxes and labels of the adverts from rectangles in screen pixels. The canvas
 * takes the screen's own size as its reference resolution, so that the rectangles need no
 * conversion.
 */
#include "platform/sdk/ads/view/AdDrawing.h"

#include "platform/device/Screen.h"
#include "platform/ui/Builders.h"

namespace engine::ads {
namespace {

Placement Over(const Rect& rect) { return Placement::At(rect.center(), rect.size(), Vec2{0, 0}); }

}  // namespace

GameObject& CreateAdCanvas(std::string name, int sortingOrder) {
  Canvas& canvas = MakeCanvas(nullptr, std::move(name), sortingOrder);
  // With the layer at its maximum, the sorting order ranks the adverts among themselves,
  // full-screen ones over banners.
  canvas.sortingLayer = std::numeric_limits<int>::max();
  canvas.referenceResolution = Screen::size();
  canvas.FitToScreen();
  DontDestroyOnLoad(canvas.gameObject());
  return canvas.gameObject();
}

Image& DrawBox(GameObject& canvas, std::string name, const Rect& rect, Color color, float cornerRadius) {
  SpritePtr shape = cornerRadius > 0 ? Sprite::RoundedRect(cornerRadius) : nullptr;
  return MakeImage(canvas, std::move(name), Over(rect), std::move(shape), color);
}

Text& DrawLabel(GameObject& canvas, std::string name, const Rect& rect, std::string text, float fontSize) {
  // The font size is cut to a whole number, so 23.4 becomes 23.
  return MakeText(canvas, std::move(name), Over(rect), std::move(text), static_cast<int>(fontSize), Color::White());
}

}  // namespace engine::ads
