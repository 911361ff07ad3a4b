/*
 * Times three kinds of interface work: drawing a crowded picture in software, a layout pass with a
 * pointer test, and replacing one scene by another. The first two build their objects ahead of the
 * timed loop and run the work once before they open the AllocationWindow, so what a first run
 * allocates is not counted. The third only registers a builder, which makes the building itself
 * part of the time.
 */
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/ui/WidgetBuilders.h"
#include "platform/render/SoftwareDisplay.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/LayoutPass.h"

namespace {

using namespace engine;

constexpr std::array Pictures{"Images/Kivo", "Images/Icons/GoldFish", "Images/Icons/SilverFish", "Images/Icons/Gift"};

// Target: under 4 ms, and no allocation. The sprites are 48 pixels across, which tiles the screen; the texts are
// tinted.
void SoftwareFrameOf200SpritesAnd50Texts(benchmark::State& state) {
  HeadlessHost host;
  const Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  for (int i = 0; i < 200; ++i) {
    auto& renderer = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite::Load(Pictures[i % Pictures.size()]);
    // Ten columns and twenty rows of pixel centres: sprite 0 lands on (27, 24), sprite 199 on
    // (513, 936).
    renderer.transform().SetPosition(camera.ScreenToWorldPoint(Vec2(27 + i % 10 * 54, 24 + i / 10 * 48)));
    // Dividing by the picture's own width makes every sprite 0.5 world units wide, whichever of
    // the four pictures it shows.
    renderer.transform().SetLocalScale(Vec3::One() * (0.5f / renderer.sprite->bounds().width));
  }
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  for (int i = 0; i < 50; ++i) {
    // Three columns at x -340, 0 and 340, in 17 rows from y -880 to 880; the last row holds only
    // two texts.
    const Placement place = Placement::At(Vec2(i % 3 * 340 - 340, i / 3 * 110 - 880), {320, 60});
    MakeText(canvas, "Text", place, "Score " + std::to_string(i * 137), 44, UI::Palette::Accent);
  }
  SoftwareDisplay display;
  display.Draw();
  bench::AllocationWindow allocations;
  for (auto _ : state) display.Draw();
  allocations.Report(state);
}
BENCHMARK(SoftwareFrameOf200SpritesAnd50Texts)->Unit(benchmark::kMillisecond);

// Target: under 0.3 ms, and no allocation. The pointer misses, so that every element is tested.
void LayoutAndRaycastOf500Elements(benchmark::State& state) {
  HeadlessHost host;
  GameObject& grid = MakeRect(MakeCanvas(nullptr, "Canvas").gameObject(), "Grid", Placement::Fill(20));
  grid.AddComponent<GridLayoutGroup>().cellSize = {50, 50};
  for (int i = 0; i < 500; ++i) MakeButton(grid, "Cell", {}, nullptr);
  const auto pass = [] {
    LayoutPass::RunNow();
    // Nothing reads the hit, so DoNotOptimize keeps the compiler from dropping the raycast.
    benchmark::DoNotOptimize(EventSystem::Raycast({1, 1}));
  };
  pass();
  bench::AllocationWindow allocations;
  for (auto _ : state) pass();
  allocations.Report(state, "allocations/pass");
}
BENCHMARK(LayoutAndRaycastOf500Elements)->Unit(benchmark::kMillisecond);

// The name returned here has to match the one registered and opened by the benchmark below.
struct Page : Qx::Controller {
  std::string SceneName() const override { return "Page"; }
};

// Target: under 2 ms. Includes destroying the 300 objects of the scene before.
void SwitchToASceneOf300Objects(benchmark::State& state) {
  HeadlessHost host;
  SceneLoader::Register("Page", [] {
    GameObject& canvas = Qx::BuildScreen<Page>().canvas;
    for (int i = 0; i < 100; ++i) {
      GameObject& button = UI::MakeXButton(canvas, "Button", Placement::At({}, {200, 80}), "Play").gameObject();
      UI::MakeXImage(button, "Icon", Placement::Fill(), Pictures[i % Pictures.size()]);
    }
  });
  // Keeps the length of a fade out of the measured switch.
  Qx::SceneManager::SetSceneFadeTime(0);
  for (auto _ : state) {
    Qx::SceneManager::Scene("Page", true);
    host.Step();
  }
}
BENCHMARK(SwitchToASceneOf300Objects)->Unit(benchmark::kMillisecond);

}  // namespace
