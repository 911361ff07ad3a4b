#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/ProfileSave.h"
#include "tests/support/SudokuBoard.h"

namespace {

using namespace engine;
using MiniGames::Sudoku::SudokuManager;

// A puzzle of a shipped level in play: a cell selected, some notes, a clash, the clock running.
struct Playing {
  HeadlessHost host;
  test_support::SudokuBoard play{host};

  Playing() {
    play.Play(MiniGames::Sudoku::DataGame::FromJson(*AssetStore::Read("Easy/Level_3.json")));
    for (int cell = 0; cell < 81; ++cell) {
      if (play.cell(cell).num) continue;
      play.Enter(cell, play.cell(cell).rowList.back()->num ? play.cell(cell).rowList.back()->num : 1);
      break;
    }
    bench::PassTheProfileSave(host);
  }
};

void Measure(benchmark::State& state, HeadlessHost& host) {
  bench::AllocationWindow allocations;
  for (auto _ : state) host.Step();
  allocations.Report(state);
}

// Target: under 2 ms, and no allocation once steady.
void SudokuFrameInPlay(benchmark::State& state) {
  Playing game;
  game.host.Step(120);
  Measure(state, game.host);
}
BENCHMARK(SudokuFrameInPlay)->Unit(benchmark::kMillisecond);

// Target: under 2 ms. All 81 covers fading at once, restarted before they end.
void SudokuFrameInTheWave(benchmark::State& state) {
  Playing game;
  SudokuManager& board = game.play.board();
  int frame = 0;
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    if (frame++ % 20 == 0) {
      for (int cell = 0; cell < 81; ++cell) board.BlockAnimUpperBg(cell);
    }
    game.host.Step();
  }
  allocations.Report(state);
}
BENCHMARK(SudokuFrameInTheWave)->Unit(benchmark::kMillisecond);

// The whole walk: a full grid with the last cell clashing, so that every cell is tested.
void SudokuIsGameCompleted(benchmark::State& state) {
  Playing game;
  SudokuManager& board = game.play.board();
  for (const auto& block : board.blocks) block->num = block->andNum;
  board.blocks[80]->num = board.blocks[79]->num;
  for (auto _ : state) benchmark::DoNotOptimize(board.IsGameCompleted());
}
BENCHMARK(SudokuIsGameCompleted)->Unit(benchmark::kMicrosecond);

// Every change repaints the 81 cells and runs the completion test: a player's move, not a frame.
void SudokuRefreshOf81Cells(benchmark::State& state) {
  Playing game;
  SudokuManager& board = game.play.board();
  bench::AllocationWindow allocations;
  for (auto _ : state) board.UpdateAllBlockUI();
  allocations.Report(state, "allocations/refresh");
}
BENCHMARK(SudokuRefreshOf81Cells)->Unit(benchmark::kMicrosecond);

}  // namespace
