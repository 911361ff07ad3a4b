#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "framework/scenes/SceneManager.h"
#include "hub/gacha/GachaMachine.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/TestAudio.h"

namespace {

using namespace engine;

// The machine while it shakes: seven capsules kicked about on the physics engine, the chasing lights and the
// spin's sequence. A spin shakes for 3.5 s; a new one is started untimed and uncounted. Each spin pays, so the
// profile saves 30 s after the first spin that follows a save: the measure begins just after one and lasts less.
struct ShakingGacha {
  HeadlessHost host;
  AudioPlayer& audio = InstallAudioPlayer();
  Framework::Interface::Ads::IAdsService& ads = AdsTestKit::Install(host);
  Handle<Gacha::GachaMachine> gacha;
  float spunAt = 0;

  ShakingGacha() {
    test_support::StartProfile(host, R"({"TutorialStep":3,"Silver":100000000})");
    SceneLoader::Register("Gacha", Gacha::GachaMachine::Build);
    Qx::SceneManager::Scene("Gacha", true, std::make_shared<Gacha::GachaMachine::GachaMachineData>(0));
    test_support::SettleScreens(host);
    gacha = dynamic_cast<Gacha::GachaMachine*>(Qx::SceneManager::Top());
    Spin();
    const float start = Time::time();
    while (Time::time() < start + 31) Frame(nullptr);
    Spin();
  }
  void Spin() {
    gacha->SpinSequence().Kill();
    gacha->isSpin = false;
    gacha->OnSpinButtonClick(*gacha->ButtonSpin);
    spunAt = Time::time();
    while (Time::time() < spunAt + 1.6f) host.Step();
  }
  // One frame of the shaking, starting a new spin (untimed) when this one is about to stop.
  void Frame(benchmark::State* state) {
    if (Time::time() > spunAt + 4.9f) {
      if (state) state->PauseTiming();
      {
        const bench::NotCounted untimed;
        Spin();
      }
      if (state) state->ResumeTiming();
    }
    host.Step();
  }
};

// Target: under 2 ms, and no allocation: 600 frames of shaking, about 15 s of spins.
void GachaFrameWhileShaking(benchmark::State& state) {
  ShakingGacha machine;
  bench::AllocationWindow allocations;
  for (auto _ : state) machine.Frame(&state);
  allocations.Report(state);
}
BENCHMARK(GachaFrameWhileShaking)->Iterations(600)->Unit(benchmark::kMillisecond);

// For comparison: the same frame drawn by the software renderer.
void GachaFrameWhileShakingDrawn(benchmark::State& state) {
  ShakingGacha machine;
  SoftwareDisplay display;
  display.Draw();
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    machine.Frame(&state);
    display.Draw();
  }
  allocations.Report(state);
}
BENCHMARK(GachaFrameWhileShakingDrawn)->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
