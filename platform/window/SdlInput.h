#pragma once
#include <cstdint>
#include <map>
#include <utility>

#include "platform/input/Input.h"

union SDL_Event;

namespace engine {

// Feeds SDL's mouse, finger and keyboard events to Input. SDL echoes fingers as a mouse and the reverse; the
// echoes are dropped.
class SdlInput {
 public:
  void Handle(const SDL_Event& event, Vec2 windowSize);

 private:
  using Source = std::pair<std::int64_t, std::int64_t>;  // device and finger
  void Pointer(Source source, PointerInput::Action action, Vec2 inWindow, Vec2 windowSize);

  std::map<Source, int> pointerIds_;  // of those that are down
};

}  // namespace engine
