/*
 * Times one step of a headless host holding 1000 objects, each with an Update that moves it and a
 * coroutine that wakes every frame.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "platform/core/GameObject.h"
#include "platform/testing/HeadlessHost.h"

namespace {

using namespace engine;

struct Mover : Component {
  void Update() override { transform().SetLocalPosition(transform().localPosition() + Vec3{Time::deltaTime(), 0}); }
};

struct Ticker : Component {
  int ticks = 0;
  void Start() override { StartCoroutine(Tick()); }
  Task Tick() {
    // The count rises only on resumption, so it tells the frames waited out.
    for (;; ++ticks) co_await NextFrame();
  }
};

// Target: under 0.5 ms, and no allocation.
void FrameOf1000Objects(benchmark::State& state) {
  HeadlessHost host;
  for (int i = 0; i < 1000; ++i) {
    GameObject& object = GameObject::Create("object");
    object.AddComponent<Mover>();
    object.AddComponent<Ticker>();
  }
  // Keeps the first frame's work out of the count.
  host.Step();
  bench::AllocationWindow allocations;
  for (auto _ : state) host.Step();
  allocations.Report(state);
}
BENCHMARK(FrameOf1000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
