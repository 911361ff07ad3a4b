#pragma once
#include <functional>
#include <tuple>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/physics/internal/NativeCollider.h"

namespace engine::physics {

// Turns what touches in each step into enter, stay and exit callbacks. It follows pairs of colliders, not of
// fixtures, so a collider made of many pieces, or rebuilt at a new size, still makes one contact.
class ContactTracker {
 public:
  using IsEnabled = std::function<bool(NativeCollider::Id)>;

  // A pair may be reported any number of times in a step; the first report counts.
  void ReportCollision(b2Contact& contact);
  void ReportOverlap(const NativeCollider& a, const NativeCollider& b) { Report(a, b, true, {}, {}); }
  // Ends the step and runs game code, which may disable colliders.
  void Deliver(const IsEnabled& isEnabled);

 private:
  enum class Stage { Enter, Stay, Exit };
  struct Touch {
    bool isTrigger;
    NativeCollider::Id idA, idB;  // A is the older
    std::size_t reportIndex;
    Handle<Collider2D> a, b;
    Vec2 point, normal;  // from A to B

    auto key() const { return std::tuple(isTrigger, idA, idB); }
  };

  void Report(const NativeCollider& a, const NativeCollider& b, bool isTrigger, Vec2 point, Vec2 normal);
  void Raise(Stage stage, const Touch& touch);
  void Tell(Stage stage, const Touch& touch, Collider2D* own, Collider2D* other, Vec2 normal);
  template <class Listener, class Call>
  void ForEachListener(const Collider2D& collider, Call call);

  std::vector<Touch> reported_;
  std::vector<Touch> entered_;  // sorted by key
  std::vector<Component*> listeners_;
};

}  // namespace engine::physics
