/*
 * Times single physics steps in two scenes: balls kicked about inside a closed wall, and a stack
 * of boxes with sensors. MakeBody builds the bodies of both. Each scene first runs untimed, then
 * advances by one Time::FixedStep per iteration.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/testing/HeadlessHost.h"

namespace {

using namespace engine;

template <class ColliderType>
Rigidbody2D& MakeBody(Vec2 position) {
  GameObject& object = GameObject::Create("body");
  object.transform().SetPosition(position);
  object.AddComponent<ColliderType>();
  return object.AddComponent<Rigidbody2D>();
}

// Target: under 0.5 ms, and no allocation once the contacts are made.
void StepOf50ShakenBalls(benchmark::State& state) {
  HeadlessHost host;
  // The first point is repeated at the end to close the loop.
  GameObject::Create("wall").AddComponent<EdgeCollider2D>().points = {{-1, -1}, {12, -1}, {12, 9}, {-1, 9}, {-1, -1}};
  std::vector<Rigidbody2D*> balls;
  // Rows of ten: ball 23 starts in column 3 of row 2, at (3.3, 2.2).
  for (int i = 0; i < 50; ++i) balls.push_back(&MakeBody<CircleCollider2D>({i % 10 * 1.1f, i / 10 * 1.1f}));
  std::size_t kicked = 0;
  const auto kick = [&] {
    // The balls take turns, so each has its velocity replaced every 50 steps, 12 times during the
    // warm-up.
    balls[kicked++ % balls.size()]->velocity = {5, 30};
    host.Step(1, Time::FixedStep);
  };
  for (int i = 0; i < 600; ++i) kick();
  bench::AllocationWindow allocations;
  for (auto _ : state) kick();
  allocations.Report(state);
}
BENCHMARK(StepOf50ShakenBalls)->Unit(benchmark::kMillisecond);

// A stack of 200 boxes all in play, each box's sensor overlapping its neighbours. Target: under 2 ms, and no
// allocation.
void StepOfAStackOf200Boxes(benchmark::State& state) {
  HeadlessHost host;
  for (int i = 0; i < 200; ++i) {
    Rigidbody2D& box = MakeBody<BoxCollider2D>({0, static_cast<float>(i)});
    box.SetKinematic(true);
    GameObject::Create("sensor", &box.gameObject()).AddComponent<BoxCollider2D>().isTrigger = true;
  }
  // The one box not set kinematic, a unit above the last at 199.
  MakeBody<BoxCollider2D>({0, 200});
  host.Step(60, Time::FixedStep);
  bench::AllocationWindow allocations;
  for (auto _ : state) host.Step(1, Time::FixedStep);
  allocations.Report(state);
}
BENCHMARK(StepOfAStackOf200Boxes)->Unit(benchmark::kMillisecond);

}  // namespace
