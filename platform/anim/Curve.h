#pragma once
#include <initializer_list>
#include <vector>

#include "platform/anim/Ease.h"

namespace engine {

// A float over time: {{0, 1}, {0.2f, 1.1f, Ease::OutQuad}, {0.5f, 1}}. It is level before and after its keys.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    Ease ease = Ease::Linear;  // of the way to this key
  };

  Curve(float constant) : keys_{{0, constant}} {}
  // Throws ArgumentError without keys or when they are not in time order.
  Curve(std::initializer_list<Key> keys);

  float At(float time) const;
  float length() const { return keys_.back().time; }

 private:
  std::vector<Key> keys_;
};

}  // namespace engine
