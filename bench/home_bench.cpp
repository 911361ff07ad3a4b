#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "hub/challenges/DailyChallengeCompleted.h"
#include "hub/collection/MiniGameCollection.h"
#include "hub/dailyreward/DailyRewardController.h"
#include "hub/home/Home.h"
#include "platform/render/SoftwareDisplay.h"
#include "tests/support/HubScreens.h"

// Heap allocations made while `counting` is set, to show that a steady frame allocates nothing.
namespace {
long allocations = 0;
bool counting = false;
}  // namespace

// g++ 12 takes the replaced pair for a mismatch once both are inlined into the same caller.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    host.Advance(3);
  }
  void Measure(benchmark::State& state, bool drawn = false) {
    SoftwareDisplay display;
    allocations = 0;
    counting = true;
    for (auto _ : state) {
      host.Step();
      if (drawn) display.Draw();
    }
    counting = false;
    state.counters["allocations_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
  }
};

// Target: under 2 ms, and no allocation.
void HomeFrame(benchmark::State& state) { HubScreen(C::Scenes::Home).Measure(state); }
BENCHMARK(HomeFrame)->Unit(benchmark::kMillisecond);

// The same frame drawn by the software renderer, as the headless runs and screenshots draw it: for reference, since
// that renderer's own cost (compare ui_bench, under 4 ms for 200 sprites) is most of it.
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
