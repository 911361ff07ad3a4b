#pragma once
#include "platform/core/Component.h"

// The "+N" that floats up over a result board after a free-fish reward, then destroys itself (1.9 s in all).
// It sits on an object that carries a text.
class EffectAddCoinFreeFish : public engine::Component {
 public:
  static constexpr float Lifetime = 1.9f;

  void Init(int sliver);
};
