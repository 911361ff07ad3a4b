#pragma once
#include "platform/render/Camera.h"
#include "platform/render/DrawNode.h"

namespace engine {

// The root of a user interface; it sizes and places its own rect transform to cover the screen.
//
// Without a camera it is drawn over everything and its world coordinates are screen pixels. With one it lies
// in that camera's view and sorts among the world's renderers. A canvas inside another only matters when it
// overrides sorting, which lifts its subtree out of the order and the masks around it.
class Canvas : public DrawNode {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool overrideSorting = false;
  Handle<Camera> worldCamera;
  // Scaled so that at least this many canvas units fit on the screen.
  Vec2 referenceResolution{1080, 1920};

  // The outermost canvas around an object, or null.
  static Canvas* RootOf(const GameObject& object);
  // A screen position in the local coordinates of a transform under a canvas, and the other way.
  static Vec2 ScreenToLocal(const Transform& transform, Vec2 screen);
  static Vec2 LocalToScreen(const Transform& transform, Vec2 local = {});

  float scaleFactor() const;  // screen pixels per canvas unit
  // Done every frame; call it to read positions right after changing the camera.
  void FitToScreen();

  void AffectSubtree(DrawState& state) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Affine WorldToScreen() const { return worldCamera ? worldCamera->worldToScreen() : Affine{}; }
  static Affine ToScreen(const Transform& transform);
};

}  // namespace engine
