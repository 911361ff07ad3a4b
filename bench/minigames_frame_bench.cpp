#include <benchmark/benchmark.h>

#include <climits>

#include "bench/AllocationCount.h"
#include "minigames/frame/ResultBoard.h"
#include "minigames/frame/SecondChancePanel.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/ui/Builders.h"
#include "tests/support/MiniGameFrame.h"

namespace {

using namespace engine;
using namespace MiniGames::Frame;

// The second-chance panel counting down over the result board counting up: the busiest a mini-game's overlays get.
struct Overlays {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"Silver":1000,"DoubleCoin":1,"ExtraLife":1})"};
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  ResultBoard& board = ResultBoard::Make(canvas, Info(GameId::FlappyBird));
  SecondChancePanel& panel = SecondChancePanel::Make(canvas, 1e6f);

  Overlays() {
    MakeEventSystem();
    board.Open("SCORE 12", "BEST SCORE 40", false);
    board.SilverCount->Start(0, 0.05f, 1, INT_MAX);  // a step every third frame, for ever
    board.BalanceCount->StartFrom(1000, 0, 0.05f, 1, INT_MAX);
    panel.OpenWithVideo("Score 12", "Best Score 40");
    panel.ProgressBar->StartCountdown();
    host.Step(2100);  // past the pop-in and the profile's delayed save, 30 s after the start
  }
};

// Target: under 2 ms, and no allocation once steady.
void FrameWithThePanelCountingDownOverTheBoardCountingUp(benchmark::State& state) {
  Overlays overlays;
  bench::AllocationWindow allocations;
  for (auto _ : state) overlays.host.Step();
  allocations.Report(state);
}
BENCHMARK(FrameWithThePanelCountingDownOverTheBoardCountingUp)->Unit(benchmark::kMillisecond);

// For reference: the same frames drawn by the software display of the headless screenshots, where two veils and two
// panels blend over the whole screen.
void DrawnFrameWithThePanelOverTheBoard(benchmark::State& state) {
  Overlays overlays;
  SoftwareDisplay display;
  display.Draw();
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    overlays.host.Step();
    display.Draw();
  }
  allocations.Report(state);
}
BENCHMARK(DrawnFrameWithThePanelOverTheBoard)->Unit(benchmark::kMillisecond);

}  // namespace
