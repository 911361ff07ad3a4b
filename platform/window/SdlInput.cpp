/*
 * Turns SDL events into pushes to Input. Handle drops echoes and brings mouse and finger positions
 * to window units; Pointer then maps them into the picture and replaces SDL's device and finger by
 * a small id. An id lives from a press inside the picture to its release, and moves and releases
 * without one are ignored.
 */
#include "platform/window/SdlInput.h"

#include <SDL_events.h>

#include <algorithm>
#include <optional>

#include "platform/device/Screen.h"
#include "platform/render/Painter.h"

namespace engine {
namespace {

using Action = PointerInput::Action;

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_ESCAPE:
    // Android's back button arrives as this key, because the window traps it.
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_a:
      return Key::A;
    default:
      return std::nullopt;
  }
}

}  // namespace

void SdlInput::Handle(const SDL_Event& event, Vec2 windowSize) {
  constexpr Source Mouse{SDL_MOUSE_TOUCHID, 0};
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Only the left button points; a mouse event made from a finger would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      return Pointer(Mouse, event.type == SDL_MOUSEBUTTONDOWN ? Action::Down : Action::Up,
                     Vec2(event.button.x, event.button.y), windowSize);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      return Pointer(Mouse, Action::Move, Vec2(event.motion.x, event.motion.y), windowSize);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      if (finger.touchId == SDL_MOUSE_TOUCHID) return;
      const Action action = event.type == SDL_FINGERDOWN ? Action::Down
                            : event.type == SDL_FINGERUP ? Action::Up
                                                         : Action::Move;
      // Fingers come as fractions of the window: 0.5 in a window 800 wide is 400.
      return Pointer({finger.touchId, finger.fingerId}, action, Vec2{finger.x, finger.y} * windowSize, windowSize);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) Input::Push(KeyInput{*key, event.type == SDL_KEYDOWN});
      return;
    case SDL_TEXTINPUT:
      return Input::Push(TextInput{event.text.text});
  }
}

void SdlInput::Pointer(Source source, Action action, Vec2 inWindow, Vec2 windowSize) {
  const Vec2 position = Painter::Letterbox(windowSize).Inverse() * inWindow;
  if (action == Action::Down) {
    // A press on the bars beside the picture could otherwise reach things parked off the screen.
    if (!Rect::FromCorners({}, Screen::size() + Vec2{0, 1}).Contains(position)) return;
    // Takes the lowest id not in use: with 0 and 1 down, lifting 0 gives the next press 0 again.
    int id = 0;
    while (std::ranges::any_of(pointerIds_, [id](const auto& entry) { return entry.second == id; })) ++id;
    pointerIds_.emplace(source, id);
  }
  const auto known = pointerIds_.find(source);
  // A mouse moving with no button held ends here, and so does a drag that began on the bars.
  if (known == pointerIds_.end()) return;
  Input::Push(PointerInput{action, position, known->second});
  // Erased after the push, which still reads the id.
  if (action == Action::Up) pointerIds_.erase(known);
}

}  // namespace engine
