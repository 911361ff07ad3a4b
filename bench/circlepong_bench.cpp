#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/AllocationCount.h"
#include "bench/ProfileSave.h"
#include "framework/scenes/SceneManager.h"
#include "framework/startup/C.h"
#include "minigames/circlepong/CirclePong.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/scene/SceneLoader.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace {

using namespace engine;
using namespace MiniGames::CirclePong;

// The circle pong in a rally that never ends: before each frame the paddle is turned to face the ball, as a
// finger on the ring would turn it, so the ball bounces on and on, speeding up, with its sparks in the air.
struct Rally {
  HeadlessHost host;
  test_support::MiniGameServices services{host, R"({"TutorialStep":3,"ExtraLife":0})"};
  GameManager* manager = nullptr;

  Rally() {
    // A device plays a sound and forgets it; the headless recorder would keep a list of every one for the tests.
    VoiceMixer::Get().SetBackend(std::make_unique<AudioBackend>());
    SceneLoader::Register(C::Scenes::MiniGames::CirclePong, CirclePong::Build);
    Qx::SceneManager::Scene(C::Scenes::MiniGames::CirclePong, true);
    test_support::SettleScreens(host);
    manager = dynamic_cast<CirclePong&>(*Qx::SceneManager::Top()).gameManager.get();
    bench::PassTheProfileSave(host);
    manager->StartGame();
    while (!GameManager::GameStarted()) host.Step();
  }

  void Frame() {
    const Vec3 ball = manager->m_Ball->transform().position();
    manager->m_Platform->transform().SetLocalRotation(std::atan2(ball.y, ball.x) * Rad2Deg + 90);
    host.Step();
  }
};

// Target: under 2 ms with physics, nothing allocated once steady: 600 frames counted after a warm-up rally in which
// each of the ball's spark copies has burst at least once.
void PlayingFrame(benchmark::State& state) {
  Rally rally;
  SoftwareDisplay display;
  const bool drawn = state.range(0) != 0;
  for (int i = 0; i < 1200; ++i) rally.Frame();
  if (drawn) display.Draw();  // the renderer's caches fill at its first picture
  const int scoreBefore = rally.manager->CurrentScore();
  bench::AllocationWindow allocations;
  for (auto _ : state) {
    rally.Frame();
    if (drawn) display.Draw();
  }
  allocations.Report(state);
  if (!GameManager::GameStarted()) state.SkipWithError("the rally ended");
  state.counters["bounces"] = rally.manager->CurrentScore() - scoreBefore;
}
BENCHMARK(PlayingFrame)->Arg(0)->Arg(1)->ArgName("drawn")->Iterations(600)->Unit(benchmark::kMillisecond);

}  // namespace
