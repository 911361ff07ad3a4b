/*
 * While spinning, Update adds up frame time and at each step hands `pos` to setLed and moves it
 * on, giving 0, 1, 2, 0, until SetStopSpin darkens the row.
 */
#include "hub/gacha/LightManager.h"

#include "platform/core/Time.h"

namespace Gacha {

using namespace engine;

namespace {
constexpr Color Lit = Color::White();
constexpr Color Dark{0.45f, 0.45f, 0.5f, 0.8f};
}  // namespace

void LightManager::SetStartSpin() {
  pos = 0;
  countTime = 0;
  isSpin = true;
}

void LightManager::SetStopSpin() {
  isSpin = false;
  for (std::size_t index = 0; index < listLed.size(); ++index) light(index, false);
}

void LightManager::setLed(int pair) {
  if (pair < 0 || pair > 2) return;
  for (std::size_t index = 0; index < listLed.size(); ++index)
    light(index, static_cast<int>(index) == pair || static_cast<int>(index) == pair + 3);
}

void LightManager::Update() {
  if (!isSpin) return;
  countTime += Time::deltaTime();
  if (countTime <= StepSeconds) return;
  // The excess is dropped, not carried over, so one long frame never skips a pair.
  countTime = 0;
  setLed(pos);
  pos = (pos + 1) % 3;
}

void LightManager::light(std::size_t index, bool on) {
  if (listLed[index]) listLed[index]->color = on ? Lit : Dark;
}

}  // namespace Gacha
