#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/AllocationCount.h"
#include "bench/ProfileSave.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "minigames/g2048/G2048.h"
#include "minigames/g2048/GameController.h"
#include "minigames/g2048/GameManager.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace {

using namespace engine;
using namespace MiniGames::G2048;
using Grid = std::array<std::array<int, 4>, 4>;

void Set(GameManager& board, const Grid& grid) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) board.TileAt(r, c).SetNumber(grid[r][c]);
  }
  board.UpdateEmptyTiles();
}

// The 2048 scene in play, as the player reaches it.
struct InPlay {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":1})"};
  GameManager* board = nullptr;

  InPlay() {
    Settings().SetInt(G2048::FirstTimeKey, 1);
    SceneLoader::Register(C::Scenes::MiniGames::G2048, GameController::Build);
    Qx::SceneManager::Scene(C::Scenes::MiniGames::G2048, true);
    test_support::SettleScreens(host);
    board = GameObject::FindInWorld("Board")->GetComponent<GameManager>();
    GameObject::FindInWorld(C::Scenes::MiniGames::G2048)->GetComponent<G2048>()->PlayGame();
    bench::PassTheProfileSave(host);
  }

  void Measure(benchmark::State& state, bool draw) {
    SoftwareDisplay display;
    for (int i = 0; i < 60; ++i) host.Step();
    if (draw) display.Draw();  // the renderer's caches fill at its first picture
    bench::AllocationWindow allocations;
    for (auto _ : state) {
      host.Step();
      if (draw) display.Draw();
    }
    allocations.Report(state);
  }
};

// Target: under 2 ms, nothing allocated once steady. A board of mixed tiles, the clock running.
void SceneFrameInPlay(benchmark::State& state) {
  InPlay scene;
  Set(*scene.board, {{{2, 4, 8, 16}, {32, 64, 128, 256}, {512, 1024, 2, 4}, {0, 0, 8, 0}}});
  scene.Measure(state, state.range(0) != 0);
}
BENCHMARK(SceneFrameInPlay)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

// Target: under 2 ms, nothing allocated once steady. The panel's countdown over the board while the continue's
// tiles shrink away, again and again; each new round of removals is set up untimed and uncounted.
void SceneFrameDuringTheRemovals(benchmark::State& state) {
  InPlay scene;
  const Grid small{{{2, 4, 8, 16}, {16, 8, 4, 2}, {2, 4, 8, 16}, {16, 8, 4, 2}}};
  Set(*scene.board, small);
  scene.board->OneMoreChance(32);
  SoftwareDisplay display;
  for (int i = 0; i < 10; ++i) scene.host.Step();
  if (state.range(0)) display.Draw();  // the renderer's caches fill at its first picture
  bench::AllocationWindow allocations;
  int frames = 0;
  for (auto _ : state) {
    scene.host.Step();
    if (state.range(0)) display.Draw();
    if (++frames % 90 == 0) {
      state.PauseTiming();
      const bench::NotCounted untimed;
      Set(*scene.board, small);
      scene.board->OneMoreChance(32);
      state.ResumeTiming();
    }
  }
  allocations.Report(state);
}
BENCHMARK(SceneFrameDuringTheRemovals)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

// A move on a full board: one that changes nothing, and one with a merge in every line.
void MoveOnAFullBoard(benchmark::State& state) {
  InPlay scene;
  const Grid stuck{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};
  const Grid pairs{{{2, 2, 4, 4}, {8, 8, 16, 16}, {2, 2, 4, 4}, {8, 8, 16, 16}}};
  const bool merging = state.range(0) != 0;
  for (auto _ : state) {
    state.PauseTiming();
    Set(*scene.board, merging ? pairs : stuck);
    state.ResumeTiming();
    scene.board->Move(MoveDirection::Right);
  }
}
BENCHMARK(MoveOnAFullBoard)->Arg(0)->Arg(1)->ArgName("merging")->Unit(benchmark::kMicrosecond);

}  // namespace
