#pragma once
#include <cstdint>

#include "platform/core/Component.h"

namespace Gameplay::Components {

// Base of the pooled currency effects: a countdown that sends the effect back to its pool.
class Effect : public engine::Component {
 public:
  enum class Type : std::int32_t {
    COLLECT_GOLD,
    COLLECT_SILVER,
    GENERATE_SILVER_FISH,
    GENERATE_GOLD_FISH,
    GENERATE_HEART
  };

  // Counting from creation can cut a flight short and lose its caller's completion, so the game's own templates
  // turn it off and rely on the half second after arrival.
  bool AutoDestroy = true;
  float Duration = 1;
  Type _type = Type::COLLECT_GOLD;

  Type EffectType() const { return _type; }
  float timer() const { return _timer; }

  virtual void Init() { _timer = AutoDestroy ? Duration : 0; }
  virtual void DoDestroy();

 protected:
  // What a flying effect does on arrival: it lingers this long before going back.
  static constexpr float LingerAfterArrival = 0.5f;

  void Update() override;

  float _timer = 0;
};

}  // namespace Gameplay::Components
