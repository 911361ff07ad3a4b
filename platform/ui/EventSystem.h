#pragma once
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/PointerHandlers.h"

namespace engine {

// Turns touches into pointer events for the user interface. Without an enabled one the interface is deaf; of
// several, only the current one works.
class EventSystem : public Component {
 public:
  static EventSystem* current();
  // The object of the frontmost graphic that catches a pointer there, or null.
  static GameObject* Raycast(Vec2 screen);
  // For the primary pointer, or for one touch.
  static bool IsPointerOverGameObject();
  static bool IsPointerOverGameObject(int pointerId);

  float dragThreshold = 10;  // screen pixels

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Press {
    PointerEvent event;
    Handle<GameObject> pressed, clickable, draggable, entered;
    bool dragging = false;
  };
  struct Dispatcher;

  void Process(const Touch& touch);
  void Begin(Press& press);
  void Move(Press& press);
  void Hover(Press& press, GameObject* hit);
  void End(Press& press, bool canceled);

  Transient<std::vector<Press>> presses_;
};

}  // namespace engine
