/*
 * Turns pushed events into input state that holds still for a frame. Input::Push appends to a
 * queue; BeginFrame, run in the engine's input phase, passes the queue through the filter and
 * Apply into one shared InputState, which the static queries read. A push therefore changes no
 * answer before the next BeginFrame. An event that has to wait stops the draining, so those behind
 * it wait too and their order holds.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Shared.h"

namespace engine {
namespace {

using Action = PointerInput::Action;
using Keys = std::bitset<static_cast<std::size_t>(Key::Count)>;

std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }
bool IsOver(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

struct InputState {
  InputState() { Engine::Get().On(Phase::Input).Add({this, &InputState::BeginFrame}); }

  void BeginFrame() {
    events.clear();
    keysDown.reset();
    keysUp.reset();
    // Has to come before the erase below: primary names a listed touch, and Find would return null
    // here once the ended entry was gone.
    if (primary && IsOver(*Find(*primary))) primary.reset();
    std::erase_if(touches, IsOver);
    for (Touch& touch : touches) touch = {touch.id, TouchPhase::Stationary, touch.position, {}};

    while (!queued.empty() && !MustWait(queued.front())) {
      const bool kept = filter && filter(queued.front());
      if (!kept && std::visit([this](const auto& event) { return Apply(event); }, queued.front())) {
        events.push_back(std::move(queued.front()));
      }
      queued.pop_front();
    }
  }

  // A pointer begins or ends at most once a frame.
  bool MustWait(const InputEvent& event) {
    const auto* pointer = std::get_if<PointerInput>(&event);
    const Touch* touch = pointer ? Find(pointer->id) : nullptr;
    if (!touch) return false;
    // After a Down in frame 1, an Up of the same id waits for frame 2, and a new Down behind it
    // for frame 3, because the ended touch stays listed through frame 2.
    return IsOver(*touch) || (touch->phase == TouchPhase::Began && pointer->action != Action::Move);
  }

  bool Apply(const PointerInput& event) {
    Touch* touch = Find(event.id);
    if (event.action == Action::Down) {
      if (touch || (!multiTouch && !touches.empty())) return false;
      if (touches.empty()) primary = event.id;
      touches.push_back({event.id, TouchPhase::Began, event.position, {}});
    } else {
      // Moves of a pointer that is not down, or whose press was refused, end here and stay out of
      // the event list.
      if (!touch) return false;
      // Adds up within a frame: moves from x 10 to 15 and then 22 leave a delta of 12.
      touch->delta += event.position - touch->position;
      touch->position = event.position;
      if (event.action == Action::Up) touch->phase = TouchPhase::Ended;
      if (event.action == Action::Cancel) touch->phase = TouchPhase::Canceled;
      // A touch that began in this frame keeps Began even if it also moves, so the press is not
      // hidden from GetPointerDown.
      if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
    }
    if (primary == event.id) pointerPosition = event.position;
    return true;
  }

  // Keys do not wait as pointers do: a press and release in one frame set both keysDown and keysUp
  // and leave keysHeld clear.
  bool Apply(const KeyInput& event) {
    // A held key repeats in the event list, for typing, but goes down only once.
    if (keysHeld[Bit(event.key)] != event.down) (event.down ? keysDown : keysUp).set(Bit(event.key));
    keysHeld.set(Bit(event.key), event.down);
    return true;
  }

  bool Apply(const TextInput&) { return true; }

  Touch* Find(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
  }
  const Touch* Primary() { return primary ? Find(*primary) : nullptr; }

  std::function<bool(const InputEvent&)> filter;
  std::deque<InputEvent> queued;
  std::vector<InputEvent> events;
  std::vector<Touch> touches;
  // Another finger still down does not take over when this one lifts; it stays empty until a press
  // finds no touch listed.
  std::optional<int> primary;
  Vec2 pointerPosition;
  Keys keysHeld, keysDown, keysUp;
  bool multiTouch = true;
};

InputState& State() { return Shared<InputState>(); }

std::optional<Key> KeyOfButton(std::string_view button) {
  if (button == "Jump") return Key::Space;
  return std::nullopt;
}

}  // namespace

void Input::Push(InputEvent event) { State().queued.push_back(std::move(event)); }
void Input::SetFilter(std::function<bool(const InputEvent&)> filter) { State().filter = std::move(filter); }
// The span views a vector that BeginFrame clears and refills, so do not keep it past the frame.
std::span<const InputEvent> Input::events() { return State().events; }
std::span<const Touch> Input::touches() { return State().touches; }

bool Input::GetPointerDown() { return State().Primary() && State().Primary()->phase == TouchPhase::Began; }
bool Input::GetPointer() { return State().Primary() && !IsOver(*State().Primary()); }
// True for a canceled pointer as well as a lifted one.
bool Input::GetPointerUp() { return State().Primary() && IsOver(*State().Primary()); }
Vec2 Input::pointerPosition() { return State().pointerPosition; }

bool Input::GetKeyDown(Key key) { return State().keysDown[Bit(key)]; }
bool Input::GetKey(Key key) { return State().keysHeld[Bit(key)]; }
bool Input::GetKeyUp(Key key) { return State().keysUp[Bit(key)]; }

bool Input::GetButtonDown(std::string_view button) {
  const auto key = KeyOfButton(button);
  return key && GetKeyDown(*key);
}
bool Input::GetButton(std::string_view button) {
  const auto key = KeyOfButton(button);
  return key && GetKey(*key);
}
bool Input::GetButtonUp(std::string_view button) {
  const auto key = KeyOfButton(button);
  return key && GetKeyUp(*key);
}

bool Input::multiTouchEnabled() { return State().multiTouch; }
// Looked at when a pointer goes down, so fingers already listed carry on.
void Input::SetMultiTouchEnabled(bool enabled) { State().multiTouch = enabled; }

}  // namespace engine
