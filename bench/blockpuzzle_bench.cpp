#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/ProfileSave.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "minigames/blockpuzzle/GamePlayController.h"
#include "minigames/blockpuzzle/UserDataBlockPuzzleControler.h"
#include "platform/core/GameObject.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/Canvas.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace {

using namespace engine;
using namespace MiniGame::BlockPuzzle;

// The block puzzle in play, as the player reaches it after the tutorial.
struct InPlay {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":1})"};
  GamePlayController* game = nullptr;

  InPlay() {
    Settings().SetInt(UserDataBlockPuzzleControler::TutorialKey, 1);
    SceneLoader::Register(C::Scenes::MiniGames::BlockPuzzle, GamePlayController::Build);
    Qx::SceneManager::Scene(C::Scenes::MiniGames::BlockPuzzle, true);
    test_support::SettleScreens(host);
    game = GameObject::FindInWorld(C::Scenes::MiniGames::BlockPuzzle)->GetComponent<GamePlayController>();
    game->onPlay();
    bench::PassTheProfileSave(host);
  }

  Vec2 ScreenOf(Vec2 canvasPoint) const { return Canvas::LocalToScreen(*game->_canvas, canvasPoint); }
};

// Isolated holes, two in every row and column: only the single square fits, and no line is full.
Grid NearlyLost() {
  Grid grid{};
  for (int x = 0; x < 10; ++x)
    for (int y = 0; y < 10; ++y) grid[x][y] = (x + 2 * y) % 5 == 0 ? 0 : 1;
  return grid;
}

// Target: under 2 ms, nothing allocated once steady. The 3 x 3 square held over the corner of a row and a column
// that it would complete, so every frame moves the piece, places the ghost and colours the 20 previewed squares.
void SceneFrameWhileDragging(benchmark::State& state) {
  InPlay scene;
  GamePlayController& game = *scene.game;
  Grid occupancy{};
  for (int k = 0; k < 10; ++k) {
    if (k < 3 || k > 5) occupancy[k][4] = 1;
    if (k < 3 || k > 5) occupancy[4][k] = 1;
  }
  Grid colours{};
  for (auto& column : colours) column.fill(2);
  game.LoadBoard(occupancy, colours);
  game.miniBlock[0]->LoadBlock(22);
  game.miniBlock[0]->setScaleOnDrag(0.5f);
  scene.host.Step(10);
  const Vec2 ghost = GamePlayController::GhostPosition(3, 3, game.miniBlock[0]->sizeBlock, game.distanceFinger);
  scene.host.Pointer(PointerInput::Action::Down, scene.ScreenOf({-340, -650}));
  scene.host.Pointer(PointerInput::Action::Move, scene.ScreenOf(ghost));
  if (game.listColorCellDemo.size() != 20) state.SkipWithError("the preview does not show the row and the column");

  SoftwareDisplay display;
  const bool draw = state.range(0) != 0;
  for (int i = 0; i < 60; ++i) scene.host.Step();
  if (draw) display.Draw();  // the renderer's caches fill at its first picture
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    scene.host.Step();
    if (draw) display.Draw();
  }
  allocations.Report(state);
}
BENCHMARK(SceneFrameWhileDragging)->Arg(0)->Arg(1)->ArgName("drawn")->Unit(benchmark::kMillisecond);

// The lose test after a drop: 3 pieces x 100 anchors on a board where none of them fits.
void CheckLoseWhenNothingFits(benchmark::State& state) {
  InPlay scene;
  GamePlayController& game = *scene.game;
  game.LoadBoard(NearlyLost(), Grid{});
  game.miniBlock[0]->LoadBlock(22);
  game.miniBlock[1]->LoadBlock(17);
  game.miniBlock[2]->LoadBlock(4);
  if (!game.CheckLose()) state.SkipWithError("a piece fits");
  for (auto _ : state) benchmark::DoNotOptimize(game.CheckLose());
}
BENCHMARK(CheckLoseWhenNothingFits)->Unit(benchmark::kMicrosecond);

}  // namespace
