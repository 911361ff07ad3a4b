#pragma once
#include <vector>

#include "framework/scenes/SceneManager.h"
#include "platform/core/Task.h"

namespace Scenes {

// A hub screen's delayed popup checks, on real time. They belong to one showing of the screen: showing it again or
// hiding it drops those still waiting, and one that comes due during a fade or while a popup opens waits for the
// screens to settle, so that a popup never lands on the scene that replaces this one.
class ScreenDelays {
 public:
  explicit ScreenDelays(engine::Object& screen) : _screen(&screen) {}
  ScreenDelays(const ScreenDelays&) = delete;
  ScreenDelays& operator=(const ScreenDelays&) = delete;
  ~ScreenDelays() { CancelAll(); }

  void After(float seconds, engine::Delegate<> call) {
    std::erase_if(_pending, [](const engine::TaskHandle& task) { return !task.IsRunning(); });
    _pending.push_back(engine::CallAfter(seconds, {_screen, [this, call] { whenSettled(call); }}, engine::Clock::Real));
  }

  void CancelAll() {
    for (const engine::TaskHandle& task : _pending) task.Stop();
    _pending.clear();
  }

 private:
  void whenSettled(const engine::Delegate<>& call) {
    if (Qx::SceneManager::ActiveShield()) return After(0, call);
    call();
  }

  engine::Object* _screen;
  std::vector<engine::TaskHandle> _pending;
};

}  // namespace Scenes
