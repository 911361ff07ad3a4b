/*
 * Owns the frame loop and the lifetime of what it drives. The constructor registers the single
 * engine, Frame steps the world, the tasks and the hooked phases in a fixed order, and the
 * destructor takes the world down before the shared modules. Pausing and covering are separate
 * flags that count as one pause for the components.
 */
#include "platform/core/Engine.h"

#include "platform/core/MainThreadQueue.h"
#include "platform/core/Shared.h"
#include "platform/core/TaskScheduler.h"
#include "platform/core/World.h"
#include "platform/settings/SettingsStore.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), mainThreadQueue_(std::make_shared<MainThreadQueue>()) {
  if (g_engine) throw InvalidStateError("an engine is already running");
  std::error_code error;
  std::filesystem::create_directories(options_.dataFolder, error);
  if (error) throw IoError("cannot create the data folder " + options_.dataFolder.string() + ": " + error.message());
  settings_ = std::make_unique<SettingsStore>(options_.dataFolder / "settings.db");
  // Registered after the folder and the store are made, so a failure in either leaves IsRunning
  // false.
  g_engine = this;
  // Made first so that they are released last.
  Time::frameCount();
  Shared<TaskScheduler>();
  World::Get();
}

Engine::~Engine() {
  World& world = World::Get();
  Shared<TaskScheduler>().StopAll();
  while (!world.roots.empty()) world.DestroyRoots([](const GameObject&) { return true; });
  // Repeated to stop tasks that were started while the roots were being destroyed.
  Shared<TaskScheduler>().StopAll();
  world.Sweep();
  mainThreadQueue_->Close();
  for (Event<>& phase : phases_) phase.Clear();
  // Runs while Engine::Get still works, so shared state may reach the engine as it is released.
  detail::ReleaseAllShared();
  g_engine = nullptr;
}

Engine& Engine::Get() {
  if (!g_engine) throw InvalidStateError("no engine is running");
  return *g_engine;
}

bool Engine::IsRunning() { return g_engine != nullptr; }

void Engine::Frame(Ticks realDelta) {
  World& world = World::Get();
  TaskScheduler& tasks = Shared<TaskScheduler>();

  // Reads the flag before the input can change it, whereas the branch below reads it afterwards.
  Time::BeginFrame(realDelta, !covered_);
  mainThreadQueue_->Drain();
  On(Phase::Input).Raise();
  // Decided after the input, so that the frame in which the player closes the overlay is the game's again.
  if (covered_) {
    On(Phase::Overlay).Raise();
    On(Phase::Layout).Raise();
    On(Phase::Render).Raise();
    On(Phase::Audio).Raise();
    // Scene loads are skipped here, but objects doomed by the input or overlay handlers still go
    // this frame.
    world.DestroyDoomed();
    world.Sweep();
    return;
  }
  On(Phase::Pointer).Raise();
  while (Time::BeginFixedStep()) {
    world.FixedUpdate();
    On(Phase::Physics).Raise();
  }
  world.StartNew();
  world.Update();
  tasks.ResumeAfterUpdate();
  On(Phase::Animation).Raise();
  On(Phase::Tweens).Raise();
  world.LateUpdate();
  On(Phase::Overlay).Raise();
  On(Phase::Layout).Raise();
  On(Phase::Render).Raise();
  On(Phase::Audio).Raise();
  tasks.ResumeAtFrameEnd();
  world.DestroyDoomed();
  On(Phase::SceneLoads).Raise();
  world.DestroyDoomed();  // what the new scene threw away must not be seen for a frame
  world.Sweep();
}

void Engine::SetPaused(bool paused) {
  const bool was = paused_ || covered_;
  paused_ = paused;
  OnPauseChanged(was);
}

void Engine::SetCovered(bool covered) {
  const bool was = paused_ || covered_;
  covered_ = covered;
  OnPauseChanged(was);
}

void Engine::OnPauseChanged(bool wasPaused) {
  const bool isPaused = paused_ || covered_;
  // Covering an engine that is already paused changes nothing here: true before, true after, so
  // there is no second notice or save.
  if (isPaused == wasPaused) return;
  World::Get().NotifyPause(isPaused);
  if (isPaused) settings_->Save();
}

void Engine::Quit() {
  // The flag is set before the components hear of it, so a Quit called from one of them returns at
  // once.
  if (std::exchange(hasQuit_, true)) return;
  World::Get().NotifyQuit();
  settings_->Save();
}

}  // namespace engine
