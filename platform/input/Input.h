#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/Math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, Back, Backspace, Enter, Space, A, Count };

// The mouse and fingers are both pointers. Positions are screen pixels, origin at the bottom left.
struct PointerInput {
  enum class Action { Down, Move, Up, Cancel };
  Action action;
  Vec2 position;
  int id = 0;
};
struct KeyInput {
  Key key;
  bool down;
};
struct TextInput {
  std::string text;  // UTF-8
};
using InputEvent = std::variant<PointerInput, KeyInput, TextInput>;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id;
  TouchPhase phase;
  Vec2 position;
  Vec2 delta;  // since the last frame
};

// What the player did, as of the start of this frame.
class Input {
 public:
  // Takes effect on the next frame. A release pushed right behind its press waits one frame more, so that code
  // that polls sees every tap begin and end.
  static void Push(InputEvent event);
  // For a view that lies over the game, such as an advert: it sees each event first and returns true to keep it
  // from the game. A pointer whose press was kept stays unknown to the game until it lifts.
  static void SetFilter(std::function<bool(const InputEvent&)> filter);
  // This frame's events in order.
  static std::span<const InputEvent> events();

  // Oldest first; a touch is listed for the last time in the frame it ends.
  static std::span<const Touch> touches();
  // The primary pointer: the one that went down while no other was.
  static bool GetPointerDown();
  static bool GetPointer();
  static bool GetPointerUp();
  static Vec2 pointerPosition();

  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);

  // Buttons by name, each bound to a key: "Jump" is Space. A name that is not bound is never pressed.
  static bool GetButtonDown(std::string_view button);
  static bool GetButton(std::string_view button);
  static bool GetButtonUp(std::string_view button);

  // When off, further fingers are ignored while one is down.
  static bool multiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
};

}  // namespace engine
