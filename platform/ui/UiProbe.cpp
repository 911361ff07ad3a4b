/*
 * Reads a snapshot of the draw list and reports what is visible and what a pointer would reach.
 * Describe turns one drawn item into an element with its path, kind, screen rectangle and tap
 * point, then runs a hit test on the canvas or in the world, by how the item is drawn. Elements
 * keeps each result, while Find stops at the first match that can be hit. Both hit tests ask the
 * draw list's own raycast, so whatever covers an element counts.
 */
#include "platform/ui/UiProbe.h"

#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {
namespace {

// An object counts as within itself; null is within nothing.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  for (; object; object = object->parent()) {
    if (object == &ancestor) return true;
  }
  return false;
}

bool AreKin(const GameObject* a, const GameObject& b) { return a && (IsWithin(a, b) || IsWithin(&b, *a)); }

std::string PathOf(const GameObject& object) {
  return object.parent() ? PathOf(*object.parent()) + '/' + object.name() : object.name();
}

// Controls are tested before graphics, so a button's own image reports as "button", while a label
// on a plain child object is "text".
const char* KindOf(const DrawNode& node) {
  const GameObject& object = node.gameObject();
  if (object.GetComponent<Button>()) return "button";
  if (object.GetComponent<Toggle>()) return "toggle";
  if (object.GetComponent<InputField>()) return "input";
  if (dynamic_cast<const Text*>(&node)) return "text";
  if (dynamic_cast<const Image*>(&node)) return "image";
  if (dynamic_cast<const SpriteRenderer*>(&node)) return "sprite";
  return "other";
}

// A pointer at the element's point reaches it when the frontmost catcher there is the element, something on it, or,
// for an element that does not catch pointers itself (a label), what it lies on; and no control on the way is off.
bool CanvasHit(const DrawList::Item& item, Vec2 point) {
  const DrawNode* caught = DrawList::Raycast(point);
  if (!caught) return false;
  const GameObject& object = item.node->gameObject();
  const GameObject* reached = &caught->gameObject();
  const bool catchesItself = item.state.blocksRaycasts && item.node->CatchesPointer(point, item.state);
  if (catchesItself ? !IsWithin(reached, object) : !AreKin(reached, object)) return false;
  // A catcher without a control, such as a plain image, has nothing that could be off.
  const Selectable* control = reached->GetComponentInParent<Selectable>();
  return !control || control->IsInteractable();
}

// World objects are picked by their colliders, and only where no canvas catches the pointer first.
bool WorldHit(const GameObject& object, Vec2 point) {
  const Camera* camera = Camera::main();
  if (!camera || DrawList::Raycast(point)) return false;
  // A 3D hit on something else does not settle it; the 2D colliders are still asked.
  if (const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), std::numeric_limits<float>::infinity())) {
    if (hit->collider && AreKin(&hit->collider->gameObject(), object)) return true;
  }
  const Collider2D* collider = Physics2D::OverlapPoint(camera->ScreenToWorldPoint(point).xy());
  return collider && AreKin(&collider->gameObject(), object);
}

std::optional<UiElement> Describe(const DrawList::Item& item, bool withHit) {
  const DrawNode& node = *item.node;
  const DrawState& state = item.state;
  UiElement element;
  element.object = &node.gameObject();
  element.path = PathOf(node.gameObject());
  element.kind = KindOf(node);
  // A positive canvas scale marks an item on a canvas; the rest are placed through the camera and
  // need a sprite for their bounds.
  if (state.canvasScale > 0) {
    element.rect = state.toScreen().Bounds(node.transform().rect());
  } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&node); sprite && sprite->sprite) {
    element.rect = state.worldToScreen.Bounds(sprite->bounds());
    element.world = true;
  } else {
    return std::nullopt;  // drawn in the world without a shape to point at
  }
  if (const auto* text = dynamic_cast<const Text*>(&node)) element.text = text->text;

  // A tap aims at the visible part: an element from x 0 to 100 with a clip starting at 60 gets its
  // point at 80.
  const Rect visible = state.clip ? element.rect.Intersection(*state.clip) : element.rect;
  element.point = visible.center();
  const auto* graphic = dynamic_cast<const Graphic*>(&node);
  const bool clear = graphic && graphic->color.a * graphic->stateTint.a == 0;
  const bool drawn = state.alpha > 0 && !clear && visible.width > 0 && visible.height > 0;
  if (withHit && visible.width > 0 && visible.height > 0) {
    element.hit = element.world ? WorldHit(node.gameObject(), element.point) : CanvasHit(item, element.point);
  }
  // A fully transparent element stays if it can be hit, as an invisible tap area can; one clipped
  // away entirely is neither drawn nor hit and is dropped.
  if (!drawn && !element.hit) return std::nullopt;
  return element;
}

}  // namespace

std::vector<UiElement> UiProbe::Elements() {
  std::vector<UiElement> elements;
  for (const DrawList::Item& item : DrawList::Snapshot()) {
    if (auto element = Describe(item, true)) elements.push_back(std::move(*element));
  }
  return elements;
}

std::optional<UiElement> UiProbe::Find(std::string_view target) {
  const std::vector<DrawList::Item> items = DrawList::Snapshot();
  for (const DrawList::Item& item : items) {
    const auto* text = dynamic_cast<const Text*>(item.node);
    if (item.node->gameObject().name() != target && !(text && text->text == target)) continue;
    // Matches that cannot be hit are passed over, so a covered button does not hide a reachable
    // one of the same name.
    if (auto element = Describe(item, true); element && element->hit) return element;
  }
  // An object that draws nothing itself, such as a screen's root, is reached through what it holds.
  for (const DrawList::Item& item : items) {
    // Starts at the parent, since the object's own name was tried above.
    const GameObject* above = item.node->gameObject().parent();
    while (above && above->name() != target) above = above->parent();
    if (!above) continue;
    if (auto element = Describe(item, true); element && element->hit) return element;
  }
  return std::nullopt;
}

}  // namespace engine
