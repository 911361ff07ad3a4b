#pragma once
#include <vector>

#include "platform/core/GameObject.h"

namespace UI {

// Two layers of bulbs that blink in turn.
class LuckyDrawLight : public engine::Component {
 public:
  std::vector<engine::Handle<engine::GameObject>> _whiteLights, _yellowLights;
  engine::Handle<engine::GameObject> _white, _yellow;

  void Play();
  void reset();

 private:
  static engine::Task blink(engine::Handle<engine::GameObject> layer);
  engine::Task playWhite();
  engine::Task playYellow();
};

}  // namespace UI
