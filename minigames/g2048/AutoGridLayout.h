#pragma once
#include "platform/ui/GridLayoutGroup.h"

namespace MiniGames::G2048::AutoGrid {

// A grid whose cells share out its own rectangle: a fixed number of rows (or columns) and as many of the other as
// its children need.
class AutoGridLayout : public engine::GridLayoutGroup {
 public:
  bool m_IsColumn = false;
  int m_Column = 1;
  int m_Row = 1;

  void CalculateLayoutInputHorizontal() override;
};

}  // namespace MiniGames::G2048::AutoGrid
