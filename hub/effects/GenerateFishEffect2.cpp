/*
 * Flies in a single arc and raises OnComplete right on arrival, without a fade.
 */
#include "hub/effects/GenerateFishEffect2.h"

namespace Gameplay::Components {

// The control point lies 4 units above the start, so the arc bulges upward.
void GenerateFishEffect2::Play(float speed, engine::Vec3 from, engine::Vec3 to, float delay) {
  restart(speed);
  arc(delay, from, to, {from.x, from.y + 4, from.z}, {this, &GenerateFishEffect2::onCompleted});
}

void GenerateFishEffect2::onCompleted() {
  arrived();
  OnComplete.Raise();
}

}  // namespace Gameplay::Components
