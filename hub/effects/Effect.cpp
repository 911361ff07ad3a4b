/*
 * Counts an effect's timer down and hands its object back to the pool when it runs out; a timer of
 * zero or less means no countdown is running.
 */
#include "hub/effects/Effect.h"

#include "framework/pool/Assets.h"
#include "platform/core/Time.h"

namespace Gameplay::Components {

void Effect::DoDestroy() { QPool::Assets::Destroy(&gameObject()); }

void Effect::Update() {
  if (_timer <= 0) return;
  _timer -= engine::Time::deltaTime();
  if (_timer > 0) return;
  // Zeroed first, so the countdown cannot fire again.
  _timer = 0;
  DoDestroy();
}

}  // namespace Gameplay::Components
