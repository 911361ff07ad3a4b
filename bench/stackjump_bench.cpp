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

// The real scene in play, the hero standing on a stack of 100 landed boxes with the camera up there too, and the
// next box sliding in slowly from the left: physics with 101 kinematic bodies and their sensors, the boxes', the
// hero's and the spawner's steps, the camera, the clouds and the panels. A new box is an event, not a frame, so
// the sliding one is slow enough never to arrive while it is measured.
struct HundredBoxes {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":0})"};
  PlayerMovement* hero = nullptr;
  GameObject* boxes = nullptr;
  BoxMovement* sliding = nullptr;

  HundredBoxes() {
    SceneLoader::Register(C::Scenes::MiniGames::StackJump, StackJump::Build);
    Qx::SceneManager::Scene(C::Scenes::MiniGames::StackJump, true);
    test_support::SettleScreens(host);
    hero = dynamic_cast<StackJump&>(*Qx::SceneManager::Top()).StackJumpController.get();
    boxes = GameObject::FindInWorld("AllBoxes");
    hero->StartGame();
    GameStateManager::SetGameState(State::Playing);
    hero->GetComponent<Rigidbody2D>()->gravityScale = WorldLayout::HeroGravityScale;
    const float ground = WorldLayout::GroundTop;
    constexpr int Levels = 100;
    for (int level = 0; level < Levels; ++level) {
      GameObject& box = Instantiate(BoxTemplate(), boxes);
      box.GetComponent<BoxMovement>()->hasCollided = true;
      box.transform().SetPosition({0, ground + 0.26f + 0.515f * static_cast<float>(level), 0});
    }
    hero->transform().SetPosition({0, ground + 0.515f * Levels + 0.3f, 0});
    hero->spawner->currentLevel = Levels;
    hero->spawner->currentScore = Levels;
    // The camera glides up at 3 units a second.
    host.Step(1100);
    sliding = Instantiate(BoxTemplate()).GetComponent<BoxMovement>();
    sliding->SetParameters(BoxMovement::SpawnSide::left);
    sliding->boxSpeed = 0.05f;
    // Past the profile's delayed save of the start, a write of its own.
    host.Step(700);
  }
};

// Target: under 2 ms, and no allocation in 600 steady frames.
void StackFrameOverAHundredBoxes(benchmark::State& state) {
  HundredBoxes game;
  SoftwareDisplay display;
  const bool drawn = state.range(0) != 0;
  const float from = game.sliding->transform().position().x;
  const bench::AllocationWindow allocations;
  for (auto _ : state) {
    game.host.Step();
    if (drawn) display.Draw();
  }
  state.counters["allocations/frame"] = allocations.PerIteration(state);
  state.counters["boxes"] = game.boxes->childCount();
  state.counters["slid"] = game.sliding->transform().position().x - from;
  if (GameStateManager::GameState() != State::Playing) state.SkipWithError("the run stopped");
  if (!game.hero->canJump) state.SkipWithError("the hero is not standing");
}
BENCHMARK(StackFrameOverAHundredBoxes)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("drawn")
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
