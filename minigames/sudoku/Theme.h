#pragma once
#include "platform/core/Math.h"

namespace MiniGames::Sudoku {

// One of the screen's colour sets.
struct Theme {
  engine::Color darkColor;         // dark elements; a cell cover at the start of its fade
  engine::Color lightColor;        // light elements; the theme's own toggle
  engine::Color defultNumColor;    // a given digit; the selected cell's digit
  engine::Color rightNumColor;     // a player's digit elsewhere
  engine::Color wroungNumColor;    // a clashing digit
  engine::Color hintNumColor;      // notes
  engine::Color boxNormalColor;    // a plain cell; the cover while paused
  engine::Color boxSelectedColor;  // the selected cell
  engine::Color boxHighlight;      // its row, column, box and equal digits
  engine::Color boxWithWorngNum;   // a clashing cell
};

}  // namespace MiniGames::Sudoku
