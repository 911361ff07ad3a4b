#pragma once
#include <vector>

#include "platform/render/SpriteRenderer.h"

namespace Gacha {

// The machine's six lights, lit in opposite pairs that chase round while it spins.
class LightManager : public engine::Component {
 public:
  static constexpr float StepSeconds = 0.2f;

  std::vector<engine::Handle<engine::SpriteRenderer>> listLed;  // at least six
  bool isSpin = false;
  int pos = 0;  // the next pair, 0 to 2
  float countTime = 0;

  void SetStartSpin();
  void SetStopSpin();
  // Lights pair `pair` (0: lights 0 and 3, 1: 1 and 4, 2: 2 and 5) and darkens the rest; other values change
  // nothing.
  void setLed(int pair);

 protected:
  void Update() override;

 private:
  void light(std::size_t index, bool on);
};

}  // namespace Gacha
