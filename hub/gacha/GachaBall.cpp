/*
 * Counts time while kicks are on and, each time TimeSpin is reached, replaces the ball's velocity
 * with a random upward one.
 */
#include "hub/gacha/GachaBall.h"

#include "framework/utils/XRandom.h"
#include "platform/core/Time.h"

using namespace engine;

void GachaBall::StartSpin() {
  // A random head start keeps the balls from being kicked in unison.
  countTime = Utils::XRandom::Range(0.0f, TimeSpin);
  isEnable = true;
}

void GachaBall::SetColor(int /*color*/) {
  myColor = Utils::XRandom::Range(0, 4);
  if (_renderer && myColor < static_cast<int>(listColorBall.size())) _renderer->sprite = listColorBall[myColor];
}

// The default of 2 seconds becomes a period between 2 and 4, different from ball to ball.
void GachaBall::Start() { TimeSpin += Utils::XRandom::Range(0.0f, TimeSpin); }

void GachaBall::Update() {
  if (!isEnable) return;
  countTime += Time::deltaTime();
  if (countTime < TimeSpin) return;
  countTime = 0;
  _body->velocity = {static_cast<float>(Utils::XRandom::Range(-10, 10)), static_cast<float>(Utils::XRandom::Range(20, 40))};
}
