#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "minigames/stackjump/StackJump.h"
#include "minigames/stackjump/StackWorld.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace {

using namespace engine;
using namespace MiniGames::StackJump;

// The real scene in play, the hero standing on a stack of landed boxes with the camera up there too, and the next
// box sliding in slowly from the left: physics with the boxes in sight and their sensors, the boxes', the hero's
// and the spawner's steps, the camera, the clouds and the panels. The boxes below the view have gone to rest, so a
// frame should cost the same over any stack. A new box is an event, not a frame, so the sliding one is slow enough
// never to arrive while it is measured.
struct Stack {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":0})"};
  PlayerMovement* hero = nullptr;
  GameObject* boxes = nullptr;
  BoxMovement* sliding = nullptr;

  explicit Stack(int levels) {
    SceneLoader::Register(C::Scenes::MiniGames::StackJump, StackJump::Build);
    Qx::SceneManager::Scene(C::Scenes::MiniGames::StackJump, true);
    test_support::SettleScreens(host);
    hero = dynamic_cast<StackJump&>(*Qx::SceneManager::Top()).StackJumpController.get();
    boxes = GameObject::FindInWorld("AllBoxes");
    hero->StartGame();
    GameStateManager::SetGameState(State::Playing);
    hero->GetComponent<Rigidbody2D>()->gravityScale = WorldLayout::HeroGravityScale;
    const float ground = WorldLayout::GroundTop;
    for (int level = 0; level < levels; ++level) {
      GameObject& box = Instantiate(BoxTemplate(), boxes);
      box.GetComponent<BoxMovement>()->hasCollided = true;
      box.transform().SetPosition({0, ground + 0.26f + PlayerMovement::DeltaMoveY() * static_cast<float>(level), 0});
    }
    const float height = PlayerMovement::DeltaMoveY() * static_cast<float>(levels);
    hero->transform().SetPosition({0, ground + height + 0.3f, 0});
    hero->spawner->currentLevel = levels;
    hero->spawner->currentScore = levels;
    // Where the camera's glide ends, at once: at 3 units a second it would take a quarter of an hour over 5,000.
    Transform& camera = Camera::main()->transform();
    camera.SetLocalPosition(camera.localPosition() + Vec3{0, height, 0});
    host.Step(60);
    sliding = Instantiate(BoxTemplate()).GetComponent<BoxMovement>();
    sliding->SetParameters(BoxMovement::SpawnSide::left);
    sliding->boxSpeed = 0.05f;
    // Past the profile's delayed save of the start, a write of its own.
    host.Step(1800);
  }

  int Resting() const {
    int resting = 0;
    for (const auto& box : boxes->children()) resting += box->activeSelf() ? 0 : 1;
    return resting;
  }
};

// Target: under 2 ms, the same over 100, 1,000 and 5,000 landed boxes (at most 1.5 times), and no allocation in 600
// steady frames.
void StackFrame(benchmark::State& state) {
  Stack game(static_cast<int>(state.range(0)));
  SoftwareDisplay display;
  const bool drawn = state.range(1) != 0;
  const float from = game.sliding->transform().position().x;
  if (drawn) display.Draw();  // the renderer's caches fill at its first picture
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    game.host.Step();
    if (drawn) display.Draw();
  }
  allocations.Report(state);
  state.counters["boxes"] = game.boxes->childCount();
  state.counters["resting"] = game.Resting();
  state.counters["slid"] = game.sliding->transform().position().x - from;
  if (GameStateManager::GameState() != State::Playing) state.SkipWithError("the run stopped");
  if (!game.hero->canJump) state.SkipWithError("the hero is not standing");
}
BENCHMARK(StackFrame)
    ->ArgsProduct({{100, 1000, 5000}, {0}})
    ->Args({100, 1})
    ->Args({5000, 1})
    ->ArgNames({"boxes", "drawn"})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
