#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/ProfileSave.h"
#include "framework/scenes/SceneManager.h"
#include "minigames/flappybird/FlappyBird.h"
#include "minigames/flappybird/FlappyWorld.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/settings/SettingsStore.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace {

using namespace engine;
using namespace MiniGames::FlappyBird;

// The real scene, opened and settled on its start card: physics, contacts, the ground, the camera and the panels,
// but no drawing (the headless host draws nothing).
struct Flying {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":0})"};
  FlappyBird* screen = nullptr;
  FlappyScript* bird = nullptr;

  Flying() {
    // A device plays a sound and forgets it; the headless recorder would keep a list of every one for the tests.
    VoiceMixer::Get().SetBackend(std::make_unique<AudioBackend>());
    SceneLoader::Register(C::Scenes::MiniGames::FlappyBird, FlappyBird::Build);
    Qx::SceneManager::Scene(C::Scenes::MiniGames::FlappyBird, true);
    test_support::SettleScreens(host);
    screen = &dynamic_cast<FlappyBird&>(*Qx::SceneManager::Top());
    bird = screen->FlappyController.get();
    bench::PassTheProfileSave(host);
  }
  void Reopen() {
    Qx::SceneManager::Scene(C::Scenes::MiniGames::FlappyBird, true);
    test_support::SettleScreens(host);
    screen = &dynamic_cast<FlappyBird&>(*Qx::SceneManager::Top());
    bird = screen->FlappyController.get();
  }
  void Play() {
    screen->play();
    bird->play();
  }
  // Keeps the bird in the middle of the gap of the first pair it is not yet clear of, as a good player would.
  void Steer() {
    const Vec3 at = bird->transform().position();
    float gap = at.y, nearest = 1e9f;
    for (const auto& pair : bird->PipeParent->children()) {
      const Vec3 pipes = pair->transform().position();
      if (pair->activeSelf() && pipes.x > at.x - 0.6f && pipes.x < nearest) {
        nearest = pipes.x;
        gap = pipes.y;
      }
    }
    bird->transform().SetPosition({at.x, gap, at.z});
    bird->GetComponent<Rigidbody2D>()->velocity = {};
  }
  bool IsPlaying() const { return GameStateManager::GameState() == State::Playing; }
};

// Target: under 2 ms, and no allocation: the start card with its Play button, before a run.
void FlappyStartCardFrame(benchmark::State& state) {
  Flying game;
  bench::AllocationWindow allocations;
  for (auto _ : state) game.host.Step();
  allocations.Report(state);
  if (GameStateManager::GameState() != State::PreIntro) state.SkipWithError("the start card is gone");
}
BENCHMARK(FlappyStartCardFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

// Target: under 2 ms, and no allocation in 600 steady frames. Six pipe pairs around a bird that hovers in its gap,
// with no new pair coming.
void FlappyFrameWithSixPairs(benchmark::State& state) {
  Flying game;
  game.Play();
  game.bird->XSpeed = 0;
  game.bird->GetComponent<Rigidbody2D>()->gravityScale = 0;
  auto* spawner = GameObject::FindInWorld("Spawner")->GetComponent<SpawnerScript>();
  spawner->timeMin = spawner->timeMax = 1e6f;
  game.host.Step(300);  // past the attempt that was already due
  for (const auto& pair : game.bird->PipeParent->children()) Destroy(pair.get());
  game.host.Step();
  const Vec3 at = game.bird->transform().position();
  for (int i = 0; i < 6; ++i) {
    GameObject& pair = Instantiate(PipePairTemplate(i % 2), game.bird->PipeParent.get());
    pair.transform().SetPosition({at.x - 2 + 1.6f * static_cast<float>(i), at.y, 0});
  }
  game.host.Step(120);
  bench::AllocationWindow allocations;
  for (auto _ : state) game.host.Step();
  allocations.Report(state);
  state.counters["pairs"] = game.bird->PipeParent->childCount();
  if (!game.IsPlaying()) state.SkipWithError("the run stopped");
}
BENCHMARK(FlappyFrameWithSixPairs)->Unit(benchmark::kMillisecond)->Iterations(600);

// Target: under 2 ms, and no allocation once steady. A run through the pipes at the game's speed, the bird kept in
// each gap: pairs come every 2 to 4 s, score as the bird passes and go once behind it. The first minute is left
// out, in which the pairs that are reused later are made and their pool's lists grow to their size. The player's
// best is far off, since storing a new one is the settings' business, not the frame's.
void FlappyFlightThroughThePipes(benchmark::State& state) {
  Flying game;
  Settings().SetInt(FlappyScript::BestScoreKey, 1000);
  game.Reopen();
  game.Play();
  game.bird->GetComponent<Rigidbody2D>()->gravityScale = 0;
  for (int i = 0; i < 3600; ++i) {
    game.Steer();
    game.host.Step();
  }
  const int scoreBefore = game.bird->score();
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    game.Steer();
    game.host.Step();
  }
  allocations.Report(state);
  state.counters["passed"] = game.bird->score() - scoreBefore;
  if (!game.IsPlaying()) state.SkipWithError("the run stopped");
}
BENCHMARK(FlappyFlightThroughThePipes)->Unit(benchmark::kMillisecond)->Iterations(1800);

}  // namespace
