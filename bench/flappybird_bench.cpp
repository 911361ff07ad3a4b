#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "framework/scenes/SceneManager.h"
#include "minigames/flappybird/FlappyBird.h"
#include "minigames/flappybird/FlappyWorld.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace {

using namespace engine;
using namespace MiniGames::FlappyBird;

// The real scene in play with six pipe pairs around a bird that hovers in its gap: physics, contacts, the ground,
// the camera, the score panel and the countdown-free run, but no drawing (the headless host draws nothing).
struct SixPairs {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":0})"};
  FlappyScript* bird = nullptr;

  SixPairs() {
    SceneLoader::Register(C::Scenes::MiniGames::FlappyBird, FlappyBird::Build);
    Qx::SceneManager::Scene(C::Scenes::MiniGames::FlappyBird, true);
    test_support::SettleScreens(host);
    auto& screen = dynamic_cast<FlappyBird&>(*Qx::SceneManager::Top());
    bird = screen.FlappyController.get();
    screen.play();
    bird->play();
    // It stays among the same pairs, and no new pair comes while it is measured: a spawn is an event, not a frame.
    bird->XSpeed = 0;
    bird->GetComponent<Rigidbody2D>()->gravityScale = 0;
    auto* spawner = GameObject::FindInWorld("Spawner")->GetComponent<SpawnerScript>();
    spawner->timeMin = spawner->timeMax = 1e6f;
    host.Step(300);  // past the attempt that was already due
    for (const auto& pair : bird->PipeParent->children()) Destroy(pair.get());
    host.Step();
    const Vec3 at = bird->transform().position();
    for (int i = 0; i < 6; ++i) {
      GameObject& pair = Instantiate(PipePairTemplate(i % 2), bird->PipeParent.get());
      pair.transform().SetPosition({at.x - 2 + 1.6f * static_cast<float>(i), at.y, 0});
    }
    host.Step(120);
  }
};

// Target: under 2 ms, and no allocation in 600 steady frames.
void FlappyFrameWithSixPairs(benchmark::State& state) {
  SixPairs game;
  const bench::AllocationWindow allocations;
  for (auto _ : state) game.host.Step();
  state.counters["allocations"] = static_cast<double>(allocations.Count());
  state.counters["pairs"] = game.bird->PipeParent->childCount();
  state.counters["playing"] = GameStateManager::GameState() == State::Playing;
}
BENCHMARK(FlappyFrameWithSixPairs)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
