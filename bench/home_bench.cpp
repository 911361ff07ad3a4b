#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/ProfileSave.h"
#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/home/Home.h"
#include "platform/render/SoftwareDisplay.h"
#include "tests/support/HubScreens.h"

namespace {

using namespace engine;

// A returning player's screen, shown and settled, with its popups (if any) over it.
struct HubScreen {
  HeadlessHost host;

  explicit HubScreen(const char* scene, const char* popup = nullptr) {
    test_support::StartHub(host, R"({"TutorialStep":3,"LastClaimDailyRewardItemId":0,)"
                                 R"("LastTimeClaimDailyReward":"2024-05-15T08:00:00"})");
    SceneLoader::Register(C::Scenes::Home, Scenes::Home::Build);
    SceneLoader::Register(C::Scenes::MiniGameCollection, Scenes::MiniGameCollection::Build);
    SceneLoader::Register(C::Scenes::Popups::DailyReward, Scenes::Popups::DailyRewardController::Build);
    test_support::OpenScene(host, scene, std::make_shared<Scenes::GameCollectionData>(C::Scenes::Home, 0));
    if (popup) Qx::SceneManager::View(popup, false, true);
    bench::PassTheProfileSave(host);  // past the pop-ins too
  }
  void Measure(benchmark::State& state, bool drawn = false) {
    SoftwareDisplay display;
    if (drawn) display.Draw();  // the first drawing uploads the pictures: set-up, not the steady frame
    bench::AllocationWindow allocations;
    for (auto _ : state) {
      host.Step();
      if (drawn) display.Draw();
    }
    allocations.Report(state);
  }
};

// Target: under 2 ms, and no allocation.
void HomeFrame(benchmark::State& state) { HubScreen(C::Scenes::Home).Measure(state); }
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

// The same frame through the software display, as headless runs and screenshots draw it. At rest its picture equals
// the last one, so this is the cost of noting the frame and comparing it, which the window pays too.
void HomeFrameDrawn(benchmark::State& state) { HubScreen(C::Scenes::Home).Measure(state, true); }
BENCHMARK(HomeFrameDrawn)->Unit(benchmark::kMillisecond);

void MiniGameCollectionFrame(benchmark::State& state) { HubScreen(C::Scenes::MiniGameCollection).Measure(state); }
BENCHMARK(MiniGameCollectionFrame)->Unit(benchmark::kMillisecond);

// Over Home, counting down: a new figure every 60 frames.
void DailyRewardCalendarFrame(benchmark::State& state) {
  HubScreen(C::Scenes::Home, C::Scenes::Popups::DailyReward).Measure(state);
}
BENCHMARK(DailyRewardCalendarFrame)->Unit(benchmark::kMillisecond);

}  // namespace
