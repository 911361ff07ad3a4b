/*
 * Lines children up along `axis_`, 0 for a row and 1 for a column. Indexing vectors by axis lets
 * one body serve both.
 */
#include "platform/ui/LinearLayoutGroup.h"

namespace engine {

Vec2 LinearLayoutGroup::Measure(Children children) const {
  Vec2 total;
  for (const RectTransform* child : children) {
    const Vec2 size = child->rect().size();
    total[axis_] += size[axis_];
    total[1 - axis_] = std::max(total[1 - axis_], size[1 - axis_]);
  }
  // The size is unsigned, so for an empty list the subtraction would wrap around.
  if (!children.empty()) total[axis_] += spacing * (children.size() - 1);
  return total;
}

void LinearLayoutGroup::Place(Children children, const Rect& area) const {
  const float length = Measure(children)[axis_];
  const float start = area.min()[axis_] + (area.size()[axis_] - length) * childAlignment[axis_];
  float used = 0;
  for (RectTransform* child : children) {
    const Vec2 size = child->rect().size();
    Vec2 corner = area.min() + (area.size() - size) * childAlignment;
    // A column counts down from its top: heights 30 and 20 with spacing 10 make 60, so the corners
    // lie at 30 and 0 above the start.
    corner[axis_] = axis_ == 0 ? start + used : start + length - used - size.y;
    Put(*child, {corner.x, corner.y, size.x, size.y});
    used += size[axis_] + spacing;
  }
}

}  // namespace engine
