#pragma once
#include "platform/ui/LayoutGroup.h"

namespace engine {

// Rows of cells of one size.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int columnCount = 0;  // 0: as many as fit

 protected:
  Vec2 Measure(Children children) const override;
  void Place(Children children, const Rect& area) const override;

 private:
  int Columns(int cells) const;
};

}  // namespace engine
