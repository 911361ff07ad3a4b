/*
 * Runs one task per layer, yellow a beat behind white, so that one is lit while the other is dark.
 * The yellow task ends last and starts the next round.
 */
#include "framework/ui/LuckyDrawLight.h"

namespace UI {
namespace {
constexpr float Beat = 0.5f;
}

void LuckyDrawLight::Play() {
  StartCoroutine(playWhite());
  StartCoroutine(playYellow());
}

void LuckyDrawLight::reset() {
  for (const auto& light : _whiteLights) light->SetActive(false);
  for (const auto& light : _yellowLights) light->SetActive(false);
}

engine::Task LuckyDrawLight::blink(engine::Handle<engine::GameObject> layer) {
  for (int i = 0; i < 10; ++i) {
    // Odd steps light the layer, so the ten steps take 5 seconds and end with it lit.
    layer->SetActive(i % 2 == 1);
    co_await engine::WaitForSeconds(Beat);
  }
}

engine::Task LuckyDrawLight::playWhite() {
  co_await engine::EndOfFrame();
  co_await blink(_white);
}

engine::Task LuckyDrawLight::playYellow() {
  co_await engine::EndOfFrame();
  co_await engine::WaitForSeconds(Beat);
  co_await blink(_yellow);
  co_await engine::WaitForSeconds(1);
  // About 6.5 seconds into the round (0.5 + 5 + 1), when the white task is already over.
  Play();
}

}  // namespace UI
