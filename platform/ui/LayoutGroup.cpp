/*
 * Supplies what layout groups share: the list of active children, the padded rectangle, and the
 * two steps that wrap a subclass's Measure and Place. Enabled groups stand in the active list,
 * where the layout pass finds them.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/ActiveList.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutPass.h"

namespace engine {

LayoutGroup::Children LayoutGroup::ActiveChildren() {
  // The returned span looks into this reused list, so it holds only until the next call.
  children_->clear();
  for (const auto& child : gameObject().children()) {
    auto* rect = child->activeSelf() ? dynamic_cast<RectTransform*>(&child->transform()) : nullptr;
    if (rect) children_->push_back(rect);
  }
  return *children_;
}

Rect LayoutGroup::Inner() const {
  const Rect own = transform().rect();
  return {own.x + padding.left, own.y + padding.bottom, own.width - padding.left - padding.right,
          own.height - padding.top - padding.bottom};
}

void LayoutGroup::Fit() {
  // Before the early return, because a group that fits neither side may still set its cells here.
  CalculateLayoutInputHorizontal();
  if (!fitWidth && !fitHeight) return;
  const Vec2 needed = Measure(ActiveChildren()) + Vec2{padding.left + padding.right, padding.top + padding.bottom};
  const Vec2 own = transform().rect().size();
  RectTransform::Of(*this).SetSize({fitWidth ? needed.x : own.x, fitHeight ? needed.y : own.y});
}

void LayoutGroup::Arrange() { Place(ActiveChildren(), Inner()); }

void LayoutGroup::Put(RectTransform& child, const Rect& place) {
  // With both anchors at one point, sizeDelta is the size itself. The position comes last, since
  // it is converted using the anchors.
  child.anchorMin = child.anchorMax = Align::TopLeft;
  child.sizeDelta = place.size();
  child.SetLocalPosition({place.min() + place.size() * child.pivot, child.Transform::localPosition().z});
}

void LayoutGroup::OnEnable() {
  Shared<LayoutPass>();
  ActiveList<LayoutGroup>::Add(this);
}

void LayoutGroup::OnDisable() { ActiveList<LayoutGroup>::Remove(this); }

}  // namespace engine
