#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// A row or a column of children that keep their own sizes.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

 protected:
  explicit LinearLayoutGroup(int axis) : axis_(axis) {}
  Vec2 Measure(Children children) const override;
  void Place(Children children, const Rect& area) const override;

 private:
  int axis_;
};

struct HorizontalLayoutGroup : LinearLayoutGroup {
  HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

struct VerticalLayoutGroup : LinearLayoutGroup {
  VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
