#include "platform/window/Window.h"

#include <SDL.h>

#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/device/Screen.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneLoader.h"

namespace engine {
namespace {

[[noreturn]] void Fail() { throw Error(std::string("cannot open a window: ") + SDL_GetError()); }

template <class T>
std::shared_ptr<T> Own(T* made, void (*destroy)(T*)) {
  if (!made) Fail();
  return {made, destroy};
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
  // With no display SDL falls back to drawing nowhere, and the game would seem to hang.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("cannot open a window: there is no display");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title)
    : window_(Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::width(),
                                   Screen::height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                  &SDL_DestroyWindow)),
      renderer_(Own(SDL_CreateRenderer(window_.get(), -1, 0), &SDL_DestroyRenderer)),
      painter_(*renderer_) {
  SDL_SetWindowMinimumSize(window_.get(), Screen::width() / 4, Screen::height() / 4);
  Screen::SetKeepAwake(Screen::keepsAwake());
  Engine::Get().On(Phase::Render).Add({this, &Window::Present});
}

Window::~Window() { Engine::Get().On(Phase::Render).Remove({this, &Window::Present}); }

std::optional<Ticks> Window::NextFrame() {
  Engine& engine = Engine::Get();
  // A frame that presented nothing did not wait for the display either.
  if ((!vSync_ || !presented_ || engine.isPaused()) && engine.targetFrameRate > 0) {
    // Turns follow from each other, not from the wake-up, so that oversleeping does not lower the rate.
    nextTurn_ = std::max(nextTurn_ + ToTicks(1.0 / engine.targetFrameRate), WallClock::now());
    std::this_thread::sleep_until(nextTurn_);
  }
  SDL_Event event;
  const auto isAsleep = [&engine] { return engine.isPaused() && !engine.runInBackground; };
  while (!closed_ && (isAsleep() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event);
  if (closed_) return std::nullopt;
  const auto previous = std::exchange(lastFrame_, WallClock::now());
  return lastFrame_ - previous;
}

void Window::Handle(const SDL_Event& event) {
  const int change = event.type == SDL_WINDOWEVENT ? int{event.window.event} : int{SDL_WINDOWEVENT_NONE};
  if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
    closed_ = true;
  } else if (event.type == SDL_APP_WILLENTERBACKGROUND || change == SDL_WINDOWEVENT_MINIMIZED) {
    Engine::Get().SetPaused(true);
  } else if (event.type == SDL_APP_DIDENTERFOREGROUND || change == SDL_WINDOWEVENT_RESTORED ||
             change == SDL_WINDOWEVENT_MAXIMIZED || change == SDL_WINDOWEVENT_FOCUS_GAINED) {
    Engine::Get().SetPaused(false);
    painter_.Invalidate();  // the system may have drawn over the window, or taken its surface away
  } else if (event.type == SDL_RENDER_DEVICE_RESET) {
    painter_ = Painter(*renderer_);  // the uploaded textures are gone
  } else if (event.type == SDL_RENDER_TARGETS_RESET || change == SDL_WINDOWEVENT_EXPOSED ||
             change == SDL_WINDOWEVENT_SIZE_CHANGED) {
    painter_.Invalidate();
  } else {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    input_.Handle(event, Vec2(width, height));
  }
}

void Window::Present() {
  if (Engine::Get().isPaused()) return;  // a phone takes the drawing surface away in the background
  const bool wanted = Engine::Get().vSyncCount > 0;
  if (wanted != vSync_ && SDL_RenderSetVSync(renderer_.get(), wanted) == 0) vSync_ = wanted;
  ++framesRendered_;
  // Every scene load is drawn afresh, whatever it shows: a safeguard that costs one frame a load.
  if (const int loads = SceneLoader::loadCount(); loads != std::exchange(sceneLoads_, loads)) painter_.Invalidate();
  presented_ = DrawList::DrawWorld(painter_);
  if (!presented_) return;
  SDL_RenderPresent(renderer_.get());
  ++framesPresented_;
}

}  // namespace engine
