#pragma once
#include <optional>

#include "platform/core/Event.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Moves `content`, a direct child, inside its own rectangle. It runs on real time, so menus scroll in a paused game.
class ScrollView : public Component, public IDragHandler {
 public:
  Handle<RectTransform> content;
  bool horizontal = true, vertical = true;
  // Can be pulled past its ends and springs back; otherwise it stops there.
  bool elastic = true;
  float elasticity = 0.1f;  // seconds
  bool inertia = true;
  float decelerationRate = 0.135f;  // the share of its speed left after a second
  Vec2 velocity;                    // canvas units per second

  Event<Vec2> onValueChanged;  // with the normalized position
  Event<> onBeginDrag, onEndDrag;

  // From (0, 0), showing the content's bottom left, to (1, 1).
  Vec2 normalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalNormalizedPosition(float position) { SetNormalized(0, position); }
  void SetVerticalNormalizedPosition(float position) { SetNormalized(1, position); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  // The anchored positions at normalized 1 and 0; equal when the content is no larger than the view.
  struct Range {
    float low, high;
  };
  Range RangeOf(int axis) const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  void SetNormalized(int axis, float position);
  void Coast(int axis, float seconds);

  std::optional<int> dragPointer_;
  Vec2 dragOffset_;  // of the content from the pointer
  Vec2 lastPosition_;
};

}  // namespace engine
