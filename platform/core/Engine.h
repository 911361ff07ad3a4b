#pragma once
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/Time.h"

namespace engine {

class MainThreadQueue;
class SettingsStore;

struct EngineOptions {
  std::filesystem::path dataFolder;   // the player's files; created when missing
  std::filesystem::path assetFolder;  // empty on Android, where assets are inside the package
  std::string environmentPrefix;      // of the variables that override Config; empty: none do
  std::string applicationId;
  std::string applicationVersion;
};

// Where the engine's other modules take their turn in a frame (see Engine::Frame).
// Overlay runs also while the game is covered (see SetCovered); the others do not.
enum class Phase { Input, Pointer, Physics, Animation, Tweens, Overlay, Layout, Render, Audio, SceneLoads, Count };

// The frame loop. One engine runs at a time; whoever owns it (a window, a test) feeds it time.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Throws InvalidStateError when no engine is running.
  static Engine& Get();
  static bool IsRunning();

  void Frame(Ticks realDelta);
  // Going to the background and quitting tell the components and then save the settings store.
  void SetPaused(bool paused);
  bool isPaused() const { return paused_; }
  // A full-screen view of the system (an advert) lies over the game, as another application would on a phone:
  // the components hear the application pause as for the background, and frames run only the input, the Overlay
  // phase, layout, drawing and sound. Game time, components, tasks, tweens, physics and scene loads stand still
  // until it is lifted; real time goes on.
  void SetCovered(bool covered);
  bool isCovered() const { return covered_; }
  void Quit();

  // A module hooks itself in when it is first used, typically from the constructor of its Shared state.
  Event<>& On(Phase phase) { return phases_[static_cast<std::size_t>(phase)]; }

  const EngineOptions& options() const { return options_; }
  SettingsStore& settings() const { return *settings_; }
  const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainThreadQueue_; }

  // Wishes for whoever runs the loop.
  int targetFrameRate = 60;
  int vSyncCount = 1;
  bool runInBackground = false;  // keep stepping frames while paused

 private:
  EngineOptions options_;
  std::unique_ptr<SettingsStore> settings_;
  std::shared_ptr<MainThreadQueue> mainThreadQueue_;
  std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases_;
  void OnPauseChanged(bool wasPaused);

  bool paused_ = false;
  bool covered_ = false;
  bool hasQuit_ = false;
};

}  // namespace engine
