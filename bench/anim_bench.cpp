/*
 * Measures the time and the allocations of a frame in which 1000 endless scale tweens run.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "platform/anim/Tweens.h"
#include "platform/core/GameObject.h"
#include "platform/testing/HeadlessHost.h"

namespace {

using namespace engine;

// Target: no allocation once they run.
void FrameOf1000Tweens(benchmark::State& state) {
  HeadlessHost host;
  for (int i = 0; i < 1000; ++i) {
    Tweens::Scale(GameObject::Create("object").transform(), 2, 1).SetLoops(Tween::Forever, LoopType::Yoyo);
  }
  // One frame ahead of the count, so that what the tweens allocate on their first step stays out
  // of it.
  host.Step();
  bench::AllocationWindow allocations;
  for (auto _ : state) host.Step();
  allocations.Report(state);
}
BENCHMARK(FrameOf1000Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
