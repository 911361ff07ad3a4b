/*
 * Builds interface objects in layers: MakeRect creates and places the object, MakeImage and
 * MakeText add a component to it, and MakeButton adds a Button to an image. MakeCanvas and
 * MakeEventSystem stand apart, as they may have no parent.
 */
#include "platform/ui/Builders.h"

namespace engine {

// The placement is copied field by field. With both anchors equal, `size` is the element's own
// size; with the anchors of Fill it is the difference from the parent, so Fill(10) in a parent of
// 200 by 100 gives 180 by 80.
GameObject& MakeRect(GameObject& parent, std::string name, const Placement& placement) {
  GameObject& object = GameObject::Create<RectTransform>(std::move(name), &parent);
  object.layer = "UI";
  RectTransform& rect = RectTransform::Of(object);
  rect.anchorMin = placement.anchorMin;
  rect.anchorMax = placement.anchorMax;
  rect.anchoredPosition = placement.position;
  rect.sizeDelta = placement.size;
  return object;
}

Canvas& MakeCanvas(GameObject* parent, std::string name, int sortingOrder) {
  GameObject& object = GameObject::Create<RectTransform>(std::move(name), parent);
  object.layer = "UI";
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  // No camera is set yet, so this fits the canvas as an overlay; after setting one, call
  // FitToScreen again before reading positions.
  canvas.FitToScreen();  // the builder may measure it before anything wakes
  return canvas;
}

EventSystem& MakeEventSystem(GameObject* parent) {
  return GameObject::Create("EventSystem", parent).AddComponent<EventSystem>();
}

Image& MakeImage(GameObject& parent, std::string name, const Placement& placement, SpritePtr sprite, Color color) {
  Image& image = MakeRect(parent, std::move(name), placement).AddComponent<Image>();
  image.sprite = std::move(sprite);
  image.color = color;
  return image;
}

Text& MakeText(GameObject& parent, std::string name, const Placement& placement, std::string text, int fontSize,
               Color color) {
  Text& label = MakeRect(parent, std::move(name), placement).AddComponent<Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

Button& MakeButton(GameObject& parent, std::string name, const Placement& placement, SpritePtr face, Color color) {
  Image& image = MakeImage(parent, std::move(name), placement, std::move(face), color);
  Button& button = image.gameObject().AddComponent<Button>();
  // The button refers to the image on its own object, so the two belong together.
  button.image = &image;
  return button;
}

}  // namespace engine
