#pragma once
#include "platform/core/Transform.h"

namespace engine {

// A rectangle laid out against its parent's. Position and size are worked out on demand, so they are never stale.
class RectTransform final : public Transform {
 public:
  // Throws MissingReferenceError when the object was made with a plain transform.
  static RectTransform& Of(const GameObject& object);
  static RectTransform& Of(const Component& component) { return Of(component.gameObject()); }

  // Fractions of the parent's rectangle.
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  // The fraction of its own rectangle that it turns and scales around.
  Vec2 pivot{0.5f, 0.5f};
  // Of the pivot, from the same fraction of the span between the anchors.
  Vec2 anchoredPosition;
  // Added to the span between the anchors.
  Vec2 sizeDelta{100, 100};

  // The corners, from the anchors.
  Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Vec2 offsetMax() const { return offsetMin() + sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);
  // Gives it this size whatever the anchors are.
  void SetSize(Vec2 size) { sizeDelta = size - (anchorMax - anchorMin) * ParentRect().size(); }
  // Covers the parent, less a margin all round.
  void Stretch(float margin = 0);

  // Around the pivot.
  Rect rect() const override;
  Vec3 localPosition() const override;
  void SetLocalPosition(Vec3 position) override;

 private:
  Rect ParentRect() const { return parent() ? parent()->rect() : Rect{}; }
  Vec2 AnchorPoint() const;
};

}  // namespace engine
