/*
 * Arranges children as a block of equal cells. Measuring and placing take the column count from
 * the same helper, and placing aligns the measured block in the given area, then fills it row by
 * row from the top.
 */
#include "platform/ui/GridLayoutGroup.h"

namespace engine {

int GridLayoutGroup::Columns(int cells) const {
  if (columnCount > 0) return std::min(columnCount, cells);
  constexpr float Rounding = 0.001f;  // cells that fill the width exactly must all fit
  const float pitch = cellSize.x + spacing.x;
  // The last column has no gap after it, so one spacing is added to the width: 320 with cells of
  // 100 and gaps of 10 gives 330 / 110, three columns.
  const float fitting = pitch > 0 ? (Inner().width + spacing.x + Rounding) / pitch : cells;
  // At least one, as the row count divides by it. The callers turn away an empty list, which would
  // cross these bounds.
  return static_cast<int>(std::clamp(fitting, 1.0f, static_cast<float>(cells)));
}

Vec2 GridLayoutGroup::Measure(Children children) const {
  if (children.empty()) return {};
  const int cells = static_cast<int>(children.size()), columns = Columns(cells);
  return Vec2(columns, (cells + columns - 1) / columns) * (cellSize + spacing) - spacing;
}

void GridLayoutGroup::Place(Children children, const Rect& area) const {
  if (children.empty()) return;
  const int cells = static_cast<int>(children.size()), columns = Columns(cells);
  const Vec2 size = Measure(children);
  // Heights grow upwards, so the first row's corner lies one cell height below the top of the
  // block.
  const Vec2 firstCell = area.min() + (area.size() - size) * childAlignment + Vec2{0, size.y - cellSize.y};
  for (int i = 0; i < cells; ++i) {
    const Vec2 corner = firstCell + Vec2(i % columns, -(i / columns)) * (cellSize + spacing);
    Put(*children[i], {corner.x, corner.y, cellSize.x, cellSize.y});
  }
}

}  // namespace engine
