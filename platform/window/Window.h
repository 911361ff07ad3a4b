#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Time.h"
#include "platform/render/Painter.h"
#include "platform/window/SdlInput.h"

struct SDL_Window;

namespace engine {

// Shows the running engine in a resizable window and gives it the player's input and the wall clock's time.
class Window {
 public:
  // Throws engine::Error when there is no display.
  explicit Window(const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Waits for the next frame's turn, and for as long as the game is in the background. Gives the time that has
  // passed, or nothing once the player has closed the window.
  std::optional<Ticks> NextFrame();

  // Frames drawn on the screen, and frames the engine has asked to draw. A frame whose picture equals the one on
  // the screen is neither drawn nor presented.
  std::int64_t framesPresented() const { return framesPresented_; }
  std::int64_t framesRendered() const { return framesRendered_; }

 private:
  using WallClock = std::chrono::steady_clock;
  struct Video {
    Video();
    ~Video();
  };

  void Handle(const SDL_Event& event);
  void Present();

  Video video_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<SDL_Renderer> renderer_;
  Painter painter_;
  SdlInput input_;
  WallClock::time_point lastFrame_ = WallClock::now(), nextTurn_ = lastFrame_;
  std::int64_t framesPresented_ = 0, framesRendered_ = 0;
  int sceneLoads_ = 0;
  bool vSync_ = false;
  bool presented_ = false;  // by the last frame, so that it waited for the display
  bool closed_ = false;
};

}  // namespace engine
