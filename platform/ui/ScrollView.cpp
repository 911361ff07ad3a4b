/*
 * Scrolls content by dragging and lets it coast after the release. RangeOf gives the limits of the
 * content's anchored position on one axis, and dragging, coasting and the normalized position all
 * build on it. While a pointer holds the content, LateUpdate measures its velocity; otherwise it
 * spends that velocity in Coast. Either way it then reports a changed position.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Canvas.h"

namespace engine {
namespace {

constexpr float RestingSpeed = 1;

// Follows the finger less and less, and never further than the view is long.
float Rubber(float overshoot, float viewLength) {
  constexpr float Stiffness = 0.55f;
  if (viewLength <= 0) return 0;
  // In a view 100 long, an overshoot of 100 shows as about 35.
  return std::copysign(viewLength * (1 - 1 / (std::abs(overshoot) * Stiffness / viewLength + 1)), overshoot);
}

}  // namespace

ScrollView::Range ScrollView::RangeOf(int axis) const {
  const Rect view = transform().rect(), covered = content->localToParent().Bounds(content->rect());
  const float here = content->anchoredPosition[axis];
  // At `high` the lower edges of content and view meet, at `low` the upper ones. A view from 0 to
  // 100 over content from 0 to 300, now at position 0, gives 0 and -200.
  const float high = here + view.min()[axis] - covered.min()[axis];
  const float low = here + view.max()[axis] - covered.max()[axis];
  if (low < high) return {low, high};
  // Content no longer than the view has one resting place, chosen by its pivot: 0 joins the lower
  // edges, 1 the upper ones.
  const float resting = LerpUnclamped(high, low, content->pivot[axis]);
  return {resting, resting};
}

Vec2 ScrollView::normalizedPosition() const {
  Vec2 position;
  for (const int axis : {0, 1}) {
    const auto [low, high] = RangeOf(axis);
    // Runs from 0 at `high` to 1 at `low`. An axis with no room to scroll stays at 0.
    if (high > low) position[axis] = (high - content->anchoredPosition[axis]) / (high - low);
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  for (const int axis : {0, 1}) SetNormalized(axis, position[axis]);
}

void ScrollView::SetNormalized(int axis, float position) {
  const auto [low, high] = RangeOf(axis);
  content->anchoredPosition[axis] = LerpUnclamped(high, low, position);
  velocity[axis] = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (dragPointer_ || !content) return;
  dragPointer_ = event.pointerId;
  // Taken from where the press began, so the distance covered before the drag was recognised is
  // not lost.
  dragOffset_ = content->anchoredPosition - Canvas::ScreenToLocal(transform(), event.pressPosition);
  velocity = {};
  onBeginDrag.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (dragPointer_ != event.pointerId) return;
  // Worked out from the whole drag and not from the current position, so the rubber effect does
  // not build up from event to event.
  const Vec2 wanted = Canvas::ScreenToLocal(transform(), event.position) + dragOffset_;
  for (const int axis : {0, 1}) {
    if (!Scrolls(axis)) continue;
    const auto [low, high] = RangeOf(axis);
    const float inside = std::clamp(wanted[axis], low, high);
    content->anchoredPosition[axis] =
        inside + (elastic ? Rubber(wanted[axis] - inside, transform().rect().size()[axis]) : 0);
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (dragPointer_ != event.pointerId) return;
  dragPointer_.reset();
  onEndDrag.Raise();
}

void ScrollView::Coast(int axis, float seconds) {
  float& position = content->anchoredPosition[axis];
  float& speed = velocity[axis];
  const auto [low, high] = RangeOf(axis);
  const bool pastEnd = position < low || position > high;
  // The share of an overshoot that remains after this frame. At 0 the content returns to the end
  // at once.
  const float springLeft = elastic && elasticity > 0 ? std::exp(-seconds / elasticity) : 0;

  // The rate is the share of speed kept per second: 0.25 over half a second keeps half, whatever
  // the frame rate.
  speed *= pastEnd ? springLeft * springLeft : std::pow(decelerationRate, seconds);
  // Without inertia the speed is dropped, but the return from past an end below still runs.
  if (!inertia || std::abs(speed) < RestingSpeed) speed = 0;
  position += speed * seconds;

  const float inside = std::clamp(position, low, high);
  if (position == inside) return;
  const float overshoot = (position - inside) * springLeft;
  // The overshoot only shrinks by a share each frame, so the last bit is cut off to bring it to
  // rest.
  const bool settled = std::abs(overshoot) < 0.1f;
  position = settled ? inside : inside + overshoot;
  if (settled) speed = 0;
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float seconds = Time::unscaledDeltaTime();
  if (!dragPointer_) {
    for (const int axis : {0, 1}) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  } else if (seconds > 0) {
    // Smoothed, so that one frame without movement before the release does not cancel a flick.
    velocity = Lerp(velocity, (content->anchoredPosition - lastPosition_) / seconds, seconds * 20);
  }
  // The new position is stored before the event, so a move made by a handler is noticed in the
  // next frame.
  if (std::exchange(lastPosition_, content->anchoredPosition) != content->anchoredPosition) {
    onValueChanged.Raise(normalizedPosition());
  }
}

void ScrollView::OnDisable() {
  // Later events of the forgotten pointer no longer match and are ignored.
  dragPointer_.reset();
  velocity = {};
}

}  // namespace engine
