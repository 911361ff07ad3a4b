/*
 * Each CreateIns call makes a new game object carrying this component; none is reused.
 */
#pragma once
#include "platform/core/GameObject.h"

namespace Utils {

class SimulationService : public engine::Component {
 public:
  static SimulationService& CreateIns() {
    return engine::GameObject::Create("_SimulationService").AddComponent<SimulationService>();
  }
  void init() {}
};

}  // namespace Utils
