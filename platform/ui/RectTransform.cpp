/*
 * Derives the rectangle and the position from the anchors, the pivot and the parent's rectangle at
 * each call. The setters do the reverse and store the result relative to the anchors.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"

namespace engine {

RectTransform& RectTransform::Of(const GameObject& object) {
  auto* rect = dynamic_cast<RectTransform*>(&object.transform());
  if (!rect) throw MissingReferenceError("'" + object.name() + "' has no rect transform");
  return *rect;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  sizeDelta = max - min;
  anchoredPosition = min + sizeDelta * pivot;
}

void RectTransform::Stretch(float margin) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  SetOffsets({margin, margin}, {-margin, -margin});
}

Rect RectTransform::rect() const {
  // Anchors 0 and 1 in a parent 300 wide with a sizeDelta of -20 give 280. Equal anchors need no
  // look at the parent.
  const Vec2 size = anchorMin == anchorMax ? sizeDelta : sizeDelta + (anchorMax - anchorMin) * ParentRect().size();
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect area = ParentRect();
  return area.min() + area.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

Vec3 RectTransform::localPosition() const { return {AnchorPoint() + anchoredPosition, Transform::localPosition().z}; }

void RectTransform::SetLocalPosition(Vec3 position) {
  anchoredPosition = position.xy() - AnchorPoint();
  // The base is kept up to date because localPosition reads z from it.
  Transform::SetLocalPosition(position);
}

}  // namespace engine
