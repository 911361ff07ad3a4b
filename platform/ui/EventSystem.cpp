/*
 * Turns the touches of each frame into pointer events for components. The dispatcher hands every
 * touch to the current event system, where Process keeps one Press per pointer from Began to Ended
 * or Canceled and passes it through Begin, Move and End. Raycasts find the object under the
 * pointer, and each event goes to the nearest object, from there upwards, that handles its kind.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/ActiveList.h"
#include "platform/core/Engine.h"
#include "platform/render/DrawList.h"

namespace engine {
namespace {

// Null for an inactive or disabled component too, so the search passes over it to the parents.
template <class Handler>
Handler* AsHandler(Component& component) {
  return component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

// The nearest object with a handler of any of these kinds.
template <class... Handlers>
GameObject* FindHandler(GameObject* object) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if ((AsHandler<Handlers>(*component) || ...)) return object;
    }
  }
  return nullptr;
}

template <class Handler>
void Send(const Handle<GameObject>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  // By index, and asking the handle each time: a handler may add components or destroy the object.
  for (std::size_t i = 0; target && i < target->components().size(); ++i) {
    if (Handler* handler = AsHandler<Handler>(*target->components()[i])) {
      Guarded("Pointer handler", [&] { (handler->*method)(event); });
    }
  }
}

}  // namespace

struct EventSystem::Dispatcher {
  Dispatcher() { Engine::Get().On(Phase::Pointer).Add(&Dispatch); }
  static void Dispatch() {
    for (const Touch& touch : Input::touches()) {
      // Asked anew for each touch, as a handler of the one before may have switched the event
      // system off.
      if (current()) current()->Process(touch);
    }
  }
};

EventSystem* EventSystem::current() { return ActiveList<EventSystem>::First(); }

void EventSystem::OnEnable() {
  Shared<Dispatcher>();
  // A pointer that is already down when the system is enabled is then ignored until its next
  // Began.
  presses_->clear();
  ActiveList<EventSystem>::Add(this);
}

void EventSystem::OnDisable() { ActiveList<EventSystem>::Remove(this); }

GameObject* EventSystem::Raycast(Vec2 screen) {
  DrawNode* hit = DrawList::Raycast(screen);
  return hit ? &hit->gameObject() : nullptr;
}

bool EventSystem::IsPointerOverGameObject() { return Raycast(Input::pointerPosition()) != nullptr; }

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const auto touches = Input::touches();
  const auto touch = std::ranges::find(touches, pointerId, &Touch::id);
  return touch != touches.end() && Raycast(touch->position) != nullptr;
}

void EventSystem::Process(const Touch& touch) {
  // Taken out of the list while handlers run, as they may switch this event system off and on.
  Press press;
  const auto known = std::ranges::find(*presses_, touch.id, [](const Press& p) { return p.event.pointerId; });
  if (known != presses_->end()) {
    press = std::move(*known);
    presses_->erase(known);
  } else if (touch.phase != TouchPhase::Began) {
    return;
  }

  if (touch.phase == TouchPhase::Began) {
    press = {};
    press.event.pointerId = touch.id;
    // Where the touch was before this frame's movement: at (110, 50) with a delta of (10, 0) the
    // press is at (100, 50), and Move then handles the 10 pixels.
    press.event.position = press.event.pressPosition = touch.position - touch.delta;
    Begin(press);
  }
  press.event.position = touch.position;
  press.event.delta = touch.delta;
  if (touch.delta != Vec2{}) Move(press);

  if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
    End(press, touch.phase == TouchPhase::Canceled);
  } else {
    presses_->push_back(std::move(press));
  }
}

// The three targets are looked up separately and may differ. For a button in a scrolling list, the
// button is pressed and clickable while the list is draggable.
void EventSystem::Begin(Press& press) {
  GameObject* hit = Raycast(press.event.position);
  press.event.hit = hit;
  Hover(press, hit);
  press.pressed = FindHandler<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(hit);
  press.clickable = FindHandler<IPointerClickHandler>(hit);
  press.draggable = FindHandler<IDragHandler>(hit);
  Send(press.pressed, &IPointerDownHandler::OnPointerDown, press.event);
}

void EventSystem::Hover(Press& press, GameObject* hit) {
  GameObject* entered = FindHandler<IPointerEnterHandler, IPointerExitHandler>(hit);
  if (entered == press.entered.get()) return;
  // The field is cleared before the exit handlers run, and the new object is entered only after
  // them. A null target on either side gets no event.
  Send(std::exchange(press.entered, nullptr), &IPointerExitHandler::OnPointerExit, press.event);
  press.entered = entered;
  Send(press.entered, &IPointerEnterHandler::OnPointerEnter, press.event);
}

void EventSystem::Move(Press& press) {
  Hover(press, Raycast(press.event.position));
  if (!press.draggable) return;
  if (!press.dragging) {
    // Below the threshold the movement does not count as a drag, so a slightly unsteady tap can
    // still click.
    if (Vec2::Distance(press.event.position, press.event.pressPosition) < dragThreshold) return;
    press.dragging = true;
    // A drag rules out the click. If something other than the dragged object was pressed, such as
    // a button in a list, it gets its up event now, and clearing the field keeps End from sending
    // a second one.
    press.clickable = nullptr;
    if (press.pressed != press.draggable) {
      Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, press.event);
    }
    Send(press.draggable, &IDragHandler::OnBeginDrag, press.event);
  }
  Send(press.draggable, &IDragHandler::OnDrag, press.event);
}

void EventSystem::End(Press& press, bool canceled) {
  press.event.hit = Raycast(press.event.position);
  // A click needs the same click handler under the pointer at release as at the press. It is
  // decided before OnPointerUp, whose handlers may change the scene. Two nulls also compare equal,
  // but Send does nothing for a null target.
  const bool isClick = !canceled && press.clickable == FindHandler<IPointerClickHandler>(press.event.hit.get());
  // A canceled touch loses only the click: up, end of drag and exit are still sent, so that
  // handlers can leave their pressed, dragged or hovered state.
  Send(press.pressed, &IPointerUpHandler::OnPointerUp, press.event);
  if (isClick) Send(press.clickable, &IPointerClickHandler::OnPointerClick, press.event);
  if (press.dragging) Send(press.draggable, &IDragHandler::OnEndDrag, press.event);
  Send(press.entered, &IPointerExitHandler::OnPointerExit, press.event);
}

}  // namespace engine
