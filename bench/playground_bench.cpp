#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "framework/scenes/SceneManager.h"
#include "hub/effects/GenerateFishEffect2.h"
#include "hub/playground/Playground.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/AnalyticsEvents.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/TestAudio.h"

namespace {

using namespace engine;
using Gameplay::Components::Effect;
using Gameplay::Components::GenerateFishEffect2;

// Playground 0 with all fifteen stickers owned and breathing, a fish always in the air and the camera always
// gliding. A new fish and a new fling of the camera are started, untimed, when the last ones are done.
struct BusyPlayground {
  HeadlessHost host;
  AudioPlayer& audio = InstallAudioPlayer();
  Handle<Scenes::Playground> screen;
  Handle<GenerateFishEffect2> fish;
  float direction = 1;

  BusyPlayground() {
    std::string stickers;
    for (int id = 1; id <= 15; ++id) {
      stickers += (id > 1 ? "," : "") + std::string(R"({"Id":)") + std::to_string(id) + R"(,"PlaygroundId":0})";
    }
    test_support::StartProfile(host, R"({"TutorialStep":3,"Silver":1000,"Stickers":[)" + stickers + "]}");
    test_support::StartAnalytics();
    SceneLoader::Register(C::Scenes::Playground, Scenes::Playground::Build);
    Qx::SceneManager::Scene(C::Scenes::Playground, true, std::make_shared<Scenes::PlaygroundData>(0));
    test_support::SettleScreens(host);
    screen = dynamic_cast<Scenes::Playground*>(Qx::SceneManager::Top());
    Refill();
    for (int i = 0; i < 240; ++i) Frame(nullptr);  // until the pools and lists have grown to their size
  }
  void Refill() {
    auto& world = *screen->PlaygroundController;
    if (!fish || !fish->gameObject().activeSelf()) {
      fish = &world._effectController->CreateEffect<GenerateFishEffect2>(Effect::Type::GENERATE_SILVER_FISH);
      fish->transform().SetPosition({-0.78f, -5, 0});
      fish->Play(12, {-0.78f, -5, 0}, {4.2f, -15, 0}, 0.1f);
    }
    if (std::abs(Gameplay::Controllers::CameraManager::instance()->panVelocity().x) < 0.06f) {
      direction = -direction;
      host.Drag({270 - 100 * direction, 600}, {270 + 100 * direction, 600}, 4);
    }
  }
  void Frame(benchmark::State* state) {
    const bool refill = !fish->gameObject().activeSelf() ||
                        std::abs(Gameplay::Controllers::CameraManager::instance()->panVelocity().x) < 0.06f;
    if (refill) {
      if (state) state->PauseTiming();
      const bench::NotCounted untimed;
      Refill();
      if (state) state->ResumeTiming();
    }
    host.Step();
  }
};

// Target: under 2 ms and no allocation once steady. A new fish and a new fling, which start tweens, are set up
// uncounted.
void PlaygroundFrame(benchmark::State& state) {
  BusyPlayground playground;
  bench::AllocationWindow allocations;
  for (auto _ : state) playground.Frame(&state);
  allocations.Report(state);
}
BENCHMARK(PlaygroundFrame)->Unit(benchmark::kMillisecond);

// For comparison: the same frame drawn by the software renderer.
void PlaygroundFrameDrawn(benchmark::State& state) {
  BusyPlayground playground;
  SoftwareDisplay display;
  display.Draw();
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    playground.Frame(&state);
    display.Draw();
  }
  allocations.Report(state);
}
BENCHMARK(PlaygroundFrameDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
