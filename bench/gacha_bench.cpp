#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "framework/scenes/SceneManager.h"
#include "hub/gacha/GachaMachine.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/AdsTestKit.h"
#include "tests/support/PlayerProfile.h"
#include "tests/support/Screens.h"
#include "tests/support/TestAudio.h"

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

// The machine while it shakes: seven capsules kicked about on the physics engine, the chasing lights and the
// spin's sequence. A spin shakes for 3.5 s; the timing pauses while a new one is started.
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
  }
  void Spin() {
    gacha->SpinSequence().Kill();
    gacha->isSpin = false;
    gacha->OnSpinButtonClick(*gacha->ButtonSpin);
    spunAt = Time::time();
    while (Time::time() < spunAt + 1.6f) host.Step();
  }
  // One frame of the shaking, starting a new spin (untimed) when this one is about to stop.
  void Frame(benchmark::State& state) {
    if (Time::time() > spunAt + 4.9f) {
      state.PauseTiming();
      counting = false;
      Spin();
      counting = true;
      state.ResumeTiming();
    }
    host.Step();
  }
};

// Target: under 2 ms, and no allocation. The few that the counter shows are the profile's save, which the spins'
// payments set off every 30 seconds of game time, not the machine's frame.
void GachaFrameWhileShaking(benchmark::State& state) {
  ShakingGacha machine;
  allocations = 0;
  counting = true;
  for (auto _ : state) machine.Frame(state);
  counting = false;
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(GachaFrameWhileShaking)->Unit(benchmark::kMillisecond);

// For comparison: the same frame drawn by the software renderer.
void GachaFrameWhileShakingDrawn(benchmark::State& state) {
  ShakingGacha machine;
  SoftwareDisplay display;
  display.Draw();
  for (auto _ : state) {
    machine.Frame(state);
    display.Draw();
  }
}
BENCHMARK(GachaFrameWhileShakingDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
