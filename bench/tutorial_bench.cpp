#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include "hub/playground/Playground.h"
#include "hub/tutorial/TutorialController.h"
#include "tests/support/HubScreens.h"

namespace {

using namespace engine;
using Gameplay::Controllers::TutorialController;

// Target: under 2 ms and no allocation per frame, on the playground while the tutorial's last phase waits for the
// player to take hold of Kivo: the hand shaking over him, his picture beside it, the wait tested every frame.
void PlaygroundFrameWhileTheTutorialWaitsForKivo(benchmark::State& state) {
  HeadlessHost host;
  test_support::StartHub(host, R"({"TutorialStep":2,"PlayTimes":1,"Silver":3150,
    "Stickers":[{"Id":11,"PlaygroundId":0}]})");
  SceneLoader::Register(C::Scenes::Playground, Scenes::Playground::Build);
  TutorialController& tutorial = TutorialController::Create();
  host.Step();
  tutorial.Init();
  test_support::OpenScene(host, C::Scenes::Playground, std::make_shared<Scenes::PlaygroundData>(0));
  host.WaitFor("_continue", 600);
  host.Advance(0.6);
  host.TapOn("_continue");
  host.StepUntil([&] { return tutorial._hand->gameObject().activeInHierarchy(); }, 600);
  host.Advance(2);  // until the pools and lists have grown to their size
  if (!tutorial._hand->gameObject().activeInHierarchy() || !tutorial.Phase().IsRunning()) {
    state.SkipWithError("the tutorial is not waiting for Kivo");
    return;
  }
  bench::AllocationWindow allocations;
  for (auto _ : state) host.Step();
  allocations.Report(state);
  if (!tutorial.Phase().IsRunning()) state.SkipWithError("the tutorial stopped waiting");
}
BENCHMARK(PlaygroundFrameWhileTheTutorialWaitsForKivo)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
