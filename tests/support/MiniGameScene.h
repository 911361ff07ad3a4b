#pragma once
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>

#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ScreenBuilder.h"
#include "framework/startup/C.h"
#include "framework/utils/XRandom.h"
#include "minigames/frame/ResultBoard.h"
#include "platform/input/Input.h"
#include "platform/scene/SceneLoader.h"
#include "platform/ui/Canvas.h"
#include "tests/support/MiniGameFrame.h"
#include "tests/support/Screens.h"

namespace test_support {

// The hub's collection, as far as a mini-game sees it: where its close control leads.
struct CollectionStandIn : Qx::Controller {
  std::string SceneName() const override { return C::Scenes::MiniGameCollection; }
};

// Unless a test registered the real collection.
inline void RegisterCollectionStandIn() {
  if (!engine::SceneLoader::IsRegistered(C::Scenes::MiniGameCollection)) {
    engine::SceneLoader::Register(C::Scenes::MiniGameCollection, [] { Qx::BuildScreen<CollectionStandIn>(); });
  }
}

// A finished tutorial, no life in stock and a little silver.
inline constexpr const char* MiniGameProfile = R"({"TutorialStep":3,"ExtraLife":0,"Silver":100})";

// The real scene of one mini-game, whose root controller is `Screen`, on the real services, seeded, with one
// physics step a frame.
template <class Screen>
struct MiniGameSceneTest : testing::Test {
  static constexpr engine::Ticks Step{std::chrono::milliseconds(20)};

  // `beforeTables` runs once the engine is up and before the tables load.
  MiniGameSceneTest(std::string sceneName, void (*build)(), std::uint32_t seed, const std::string& profile,
                    const std::function<void()>& beforeTables = {})
      : prepared((beforeTables ? beforeTables() : void(), true)), services(host, profile), _scene(std::move(sceneName)) {
    Utils::XRandom::Seed(seed);
    engine::SceneLoader::Register(_scene, build);
    RegisterCollectionStandIn();
  }

  Screen& Open() {
    Qx::SceneManager::Scene(_scene, true);
    SettleScreens(host);
    return screen();
  }
  static Screen& screen() {
    auto* top = dynamic_cast<Screen*>(Qx::SceneManager::Top());
    if (!top) throw engine::InvalidStateError("the game's screen is not on top");
    return *top;
  }

  void Frames(int count = 1) { host.Step(count, Step); }
  bool FramesUntil(const std::function<bool()>& condition, int frames) {
    return host.StepUntil(condition, frames, Step);
  }
  // A press and release on a control, as the player's finger gives them.
  void Tap(const engine::Component& widget) {
    const engine::Vec2 at = engine::Canvas::LocalToScreen(widget.transform());
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Down, at});
    engine::Input::Push(engine::PointerInput{engine::PointerInput::Action::Up, at});
    Frames(2);
  }

  // On a board with a video loaded: the free-fish video watched, then the double taken while its count runs, and
  // both counts waited out. False when one of these did not happen.
  bool DoubleDuringTheFreeFish(MiniGames::Frame::ResultBoard& board, const engine::Component& freeFish,
                               const engine::Component& doubler) {
    board.RefreshOffers();
    Tap(freeFish);
    if (!AdsTestKit::WatchVideo(host)) return false;
    Frames(2);
    if (!board.BalanceCount->IsRunning()) return false;
    Tap(doubler);
    return FramesUntil([&board] { return !board.SilverCount->IsRunning() && !board.BalanceCount->IsRunning(); }, 600);
  }

  engine::HeadlessHost host;
  bool prepared;
  MiniGameServices services;

 private:
  std::string _scene;
};

}  // namespace test_support
