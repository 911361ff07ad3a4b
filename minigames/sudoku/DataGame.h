#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames::Sudoku {

// One cell as a level file and the saved game keep it.
struct DataBlock {
  int num = 0;  // 0: empty
  bool canEdit = true;
  int andNum = 1;  // the answer
  std::string hintNum = "000000000";

  // A digit 0 to 9, an answer 1 to 9 and nine note characters of '0' or '1'.
  bool IsValid() const;
  bool operator==(const DataBlock&) const = default;
};

// A whole grid, cell k at row k / 9 and column k mod 9.
struct DataGame {
  static constexpr int CellCount = 81;

  std::vector<DataBlock> blocks;

  // Members in the order declared, no white space: the form players' saved games are in.
  std::string ToJson() const;
  // Members are matched by name and a missing one keeps its default. Throws engine::FormatError when the text is
  // not JSON or a member has the wrong type.
  static DataGame FromJson(std::string_view text);
  // Exactly 81 valid cells.
  bool IsFullGrid() const;
};

}  // namespace MiniGames::Sudoku
