/*
 * Fits the outermost canvas to the screen, converts between screen and local coordinates through
 * it, and gives the draw state of the subtree its scale, order and clip. Nested canvases leave
 * size and scale to that root.
 */
#include "platform/ui/Canvas.h"

#include <limits>

#include "platform/core/ActiveList.h"
#include "platform/core/GameObject.h"
#include "platform/device/Screen.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Looks above first and at the object itself last, so the outermost canvas wins.
Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* above = object.parent() ? RootOf(*object.parent()) : nullptr;
  return above ? above : object.GetComponent<Canvas>();
}

Affine Canvas::ToScreen(const Transform& transform) {
  const Canvas* root = RootOf(transform.gameObject());
  return (root ? root->WorldToScreen() : Affine{}) * transform.localToWorld();
}

Vec2 Canvas::ScreenToLocal(const Transform& transform, Vec2 screen) { return ToScreen(transform).Inverse() * screen; }

Vec2 Canvas::LocalToScreen(const Transform& transform, Vec2 local) { return ToScreen(transform) * local; }

// The smaller ratio makes both sides fit: a screen of 1080 by 2400 against 1080 by 1920 gives
// min(1, 1.25) = 1, and the canvas becomes 1080 by 2400 units.
float Canvas::scaleFactor() const {
  return std::min(Screen::size().x / referenceResolution.x, Screen::size().y / referenceResolution.y);
}

void Canvas::FitToScreen() {
  if (RootOf(gameObject()) != this) return;
  const Affine screenToWorld = WorldToScreen().Inverse();
  // Pixels per canvas unit times world units per pixel; without a camera the second factor is 1.
  const float scale = scaleFactor() * screenToWorld.right.x;
  RectTransform& rect = RectTransform::Of(*this);
  rect.sizeDelta = Screen::size() / scaleFactor();
  rect.SetLocalScale({scale, scale, 1});
  rect.SetPosition(screenToWorld * (Screen::size() / 2));
}

void Canvas::AffectSubtree(DrawState& state) {
  // A scale of 0 means that no canvas has been met on the way down, so this one is the root. A
  // nested canvas that overrides sorting changes only layer, order and clip.
  if (state.canvasScale == 0) {
    state.canvasScale = scaleFactor();
    state.worldToScreen = WorldToScreen();
    state.overlay = !worldCamera;
    state.depth = std::numeric_limits<float>::lowest();
  } else if (!overrideSorting) {
    return;
  }
  state.sortingLayer = sortingLayer;
  state.sortingOrder = sortingOrder;
  state.clip.reset();
}

void Canvas::OnEnable() {
  FitToScreen();
  Shared<LayoutPass>();
  ActiveList<Canvas>::Add(this);
}

void Canvas::OnDisable() { ActiveList<Canvas>::Remove(this); }

}  // namespace engine
