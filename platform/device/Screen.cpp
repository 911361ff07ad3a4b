/*
 * Holds the screen's metrics and the keep-awake wish in shared state, where they can be set and
 * read without a window.
 */
#include "platform/device/Screen.h"

#include <SDL.h>

#include "platform/core/Shared.h"

namespace engine {
namespace {

// A phone 360 density-independent pixels wide.
struct ScreenState {
  // At 160 dpi one such pixel is one real pixel, so 540 * 160 / 240 = 360.
  int width = 540, height = 960;
  float dpi = 240;
  bool keepAwake = false;
};

ScreenState& State() { return Shared<ScreenState>(); }

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
bool Screen::keepsAwake() { return State().keepAwake; }

// The whole state is replaced, so the keep-awake wish is carried over.
void Screen::SetMetrics(int width, int height, float dpi) { State() = {width, height, dpi, State().keepAwake}; }

void Screen::SetKeepAwake(bool keepAwake) {
  State().keepAwake = keepAwake;
  // Before SDL's video starts, the wish is only recorded.
  if (SDL_WasInit(SDL_INIT_VIDEO)) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace engine
