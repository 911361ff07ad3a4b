#include "minigames/stackjump/template/FPSDisplay.h"

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/device/Screen.h"
#include "platform/ui/Builders.h"
#include "platform/ui/RectTransform.h"

namespace MiniGames::StackJump::Template {

using namespace engine;

namespace {
constexpr float CanvasHeight = 1920;
// The top of the screen belongs to the banner, when one is shown; the label sits just below it.
constexpr float BannerUnits = 150;
}

FPSDisplay& FPSDisplay::Make() {
  const DeferredWake untilWired;
  Canvas& canvas = MakeCanvas(nullptr, "FPSDisplay", SortingOrder);
  auto& display = canvas.gameObject().AddComponent<FPSDisplay>();
  Text& text = MakeText(canvas.gameObject(), "Label", {{0, 1}, {1, 1}, {}, {}}, "", 10, Colour);
  text.alignment = Align::TopLeft;
  text.wrap = false;
  display.label = &text;
  return display;
}

void FPSDisplay::Awake() { Engine::Get().targetFrameRate = 60; }

void FPSDisplay::Update() {
  // Real time: the label measures frames, also while the game's clock is slowed or stopped.
  deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::LateUpdate() {
  if (!label) return;
  // The height in screen pixels, as whole numbers, then in canvas units.
  const int h = Screen::height() * 2 / 100;
  const float units = static_cast<float>(h) * CanvasHeight / static_cast<float>(Screen::height());
  auto* rect = dynamic_cast<RectTransform*>(&label->transform());
  if (rect) {
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -BannerUnits};
    rect->sizeDelta = {0, units};
  }
  label->fontSize = static_cast<int>(units);
  const float fps = deltaTime > 0 ? 1 / deltaTime : 0;
  char line[64];
  std::snprintf(line, sizeof line, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime * 1000), static_cast<double>(fps));
  if (label->text != line) label->text = line;
}

}  // namespace MiniGames::StackJump::Template
