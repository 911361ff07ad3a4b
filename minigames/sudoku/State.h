#pragma once
#include <string>
#include <vector>

namespace MiniGames::Sudoku {

// A cell as it was before an undoable step.
struct BlockState {
  int index = 0;
  int value = 0;
  std::string hintValue;
};

// One undoable step: the cells it changed, the acted-on cell first, and the running silver before it.
struct State {
  std::vector<BlockState> blockStates;
  int sliverFish = 0;

  void AddBlockState(int index, int value, std::string hintValue) {
    blockStates.push_back({index, value, std::move(hintValue)});
  }
};

}  // namespace MiniGames::Sudoku
