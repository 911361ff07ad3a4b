#pragma once
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace engine {

// A component that also derives from one of these interfaces hears, while enabled, of the contacts of the colliders
// on its object and, if its object has the Rigidbody2D, of all that body's colliders.
//
// The calls come after each step: exits first, then solid contacts, then triggers. Stay comes on every step after the
// one that raised enter. A callback may do anything, such as destroying either object; both sides still hear of that
// contact, and the later ones of a collider that is gone are dropped. Disabling or destroying a collider ends its
// contacts at the next step; an exit's `other` is null when it was destroyed.

// Valid during the callback only.
struct Collision2D {
  Collider2D& collider;  // the other side's
  Collider2D& ownCollider;
  Vec2 point;
  Vec2 normal;  // from the other collider towards our own

  // The other collider's object, which may be a descendant of its body's.
  GameObject& gameObject() const { return collider.gameObject(); }
};

class ICollisionListener2D {
 public:
  virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collider2D* /*other*/) {}

 protected:
  ~ICollisionListener2D() = default;
};

// Both sides hear: the trigger and what entered it.
class ITriggerListener2D {
 public:
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

 protected:
  ~ITriggerListener2D() = default;
};

}  // namespace engine
