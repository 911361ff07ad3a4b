#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"

#include "hub/luckydraw/LuckyDrawController.h"
#include "hub/popups/MessageBox.h"
#include "hub/popups/ReceiveReward.h"
#include "hub/wallpapers/WallpaperSaver.h"
#include "platform/sdk/ads/AdScript.h"
#include "tests/support/HubScreens.h"

namespace {

using namespace engine;

// Target: under 2 ms and no allocation per frame, while the wheel turns and its lights blink (the first second of
// the spin, which starts its tweens and in which the next video loads, is outside the measure).
void LuckyDrawFrameWhileTheWheelTurns(benchmark::State& state) {
  HeadlessHost host;
  test_support::StartHub(host, R"({"TutorialStep":3})");
  SceneLoader::Register(C::Scenes::LuckyDraw, Scenes::LuckyDrawController::Build);
  SceneLoader::Register(C::Scenes::Popups::ReceiveReward, Scenes::Popups::ReceiveReward::Build);
  test_support::RegisterStandIns({C::Scenes::Playground});
  AdsTestKit::PreLoad(host);
  test_support::OpenScene(host, C::Scenes::Playground);
  Qx::SceneManager::View(C::Scenes::LuckyDraw, true, true);
  test_support::SettleScreens(host);
  ads::AdScript::QueueShow(ads::AdFormat::Rewarded, {ads::ShowStep::Reward, ads::ShowStep::Close});
  host.TapOn("WatchAdBtn");
  host.Step(60);  // the video's answer, the spin's start, the tween's delay and the next video's load
  bench::AllocationWindow allocations;
  for (auto _ : state) host.Step();
  allocations.Report(state);
}
// 4.8 s of frames after the first second: the wheel turns for at least 6.
BENCHMARK(LuckyDrawFrameWhileTheWheelTurns)->Iterations(290)->Unit(benchmark::kMillisecond);

// Reading, decoding and writing the four wallpapers of a pack, frame by frame until the saver is done, with the
// most decoded textures it held at once.
void SaveAWallpaperPack(benchmark::State& state) {
  HeadlessHost host;
  test_support::StartHub(host, R"({"TutorialStep":3})");
  SceneLoader::Register(C::Scenes::Popups::MessageBox, Scenes::Popups::MessageBox::Build);
  std::size_t peak = 0;
  int frames = 0;
  for (auto _ : state) {
    auto& saver = Scenes::Wallpapers::WallpaperSaver::Save(C::ShopConfig::WallpaperPackIds[1]);
    Handle<Scenes::Wallpapers::WallpaperSaver> alive = &saver;
    while (alive && !alive->IsDone()) {
      peak = std::max(peak, alive->_texture.size());
      host.Step();
      ++frames;
    }
    state.PauseTiming();
    Qx::SceneManager::Close(false);
    test_support::SettleScreens(host);
    state.ResumeTiming();
  }
  state.counters["peak textures"] = static_cast<double>(peak);
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(SaveAWallpaperPack)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
