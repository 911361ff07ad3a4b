/*
 * Gathers the touches of one step, then compares them with those kept from the step before to
 * raise exit, enter and stay. Report fills reported_, Deliver matches it against entered_, and
 * Raise and Tell pass each change to both sides. Nothing may report during Deliver, which walks
 * reported_ while callbacks run.
 */
#include "platform/physics/internal/ContactTracker.h"

#include "platform/core/Log.h"
#include "platform/physics/ContactListeners.h"

namespace engine::physics {

void ContactTracker::ReportCollision(b2Contact& contact) {
  b2WorldManifold manifold;
  contact.GetWorldManifold(&manifold);
  Report(NativeCollider::Of(*contact.GetFixtureA()), NativeCollider::Of(*contact.GetFixtureB()), false,
         FromNative(manifold.points[0]), FromNative(manifold.normal));
}

void ContactTracker::Report(const NativeCollider& a, const NativeCollider& b, bool isTrigger, Vec2 point, Vec2 normal) {
  // Puts the older collider first, so a pair has one key whichever way round it comes.
  if (a.id() > b.id()) return Report(b, a, isTrigger, point, -normal);
  reported_.push_back({isTrigger, a.id(), b.id(), reported_.size(), &a.collider(), &b.collider(), point, normal});
}

void ContactTracker::Deliver(const IsEnabled& isEnabled) {
  // The index breaks ties, so unique keeps a pair's first report. The key starts with isTrigger,
  // and false sorts before true, which puts solid contacts ahead of triggers.
  std::ranges::sort(reported_, {}, [](const Touch& touch) { return std::pair(touch.key(), touch.reportIndex); });
  reported_.erase(std::ranges::unique(reported_, {}, &Touch::key).begin(), reported_.end());
  const auto isIn = [](const std::vector<Touch>& touches, const Touch& touch) {
    return std::ranges::binary_search(touches, touch.key(), {}, &Touch::key);
  };

  for (const Touch& touch : entered_) {
    if (!isIn(reported_, touch)) Raise(Stage::Exit, touch);
  }
  std::size_t kept = 0;
  for (Touch& touch : reported_) {
    const bool isNew = !isIn(entered_, touch);
    // Asked anew for each pair, because an earlier callback may have disabled either side. A known
    // pair that fails is kept without a stay, so its exit comes once it is no longer reported.
    if (isEnabled(touch.idA) && isEnabled(touch.idB)) {
      Raise(isNew ? Stage::Enter : Stage::Stay, touch);
    } else if (isNew) {
      continue;  // it never entered, so it must not exit
    }
    // Closes gaps without changing the order, which the binary search needs next time: if the
    // second of three is dropped, the third moves to index 1.
    std::swap(reported_[kept++], touch);
  }
  reported_.resize(kept);
  entered_.swap(reported_);
  reported_.clear();
}

void ContactTracker::Raise(Stage stage, const Touch& touch) {
  // Plain pointers: what the first side destroys stays in memory for the second to look at.
  Collider2D *first = touch.b.get(), *second = touch.a.get();
  // Runs from A to B, so it suits B as the own side; A gets it reversed.
  Vec2 normal = touch.normal;
  if (first && second && second->callbackOrder < first->callbackOrder) {
    std::swap(first, second);
    normal = -normal;
  }
  Tell(stage, touch, first, second, normal);
  Tell(stage, touch, second, first, -normal);
}

void ContactTracker::Tell(Stage stage, const Touch& touch, Collider2D* own, Collider2D* other, Vec2 normal) {
  if (!own) return;
  if (touch.isTrigger) {
    ForEachListener<ITriggerListener2D>(*own, [&](ITriggerListener2D& listener) {
      if (stage == Stage::Exit) return listener.OnTriggerExit2D(other);
      stage == Stage::Enter ? listener.OnTriggerEnter2D(*other) : listener.OnTriggerStay2D(*other);
    });
  } else {
    ForEachListener<ICollisionListener2D>(*own, [&](ICollisionListener2D& listener) {
      if (stage == Stage::Exit) return listener.OnCollisionExit2D(other);
      const Collision2D collision{*other, *own, touch.point, normal};
      stage == Stage::Enter ? listener.OnCollisionEnter2D(collision) : listener.OnCollisionStay2D(collision);
    });
  }
}

template <class Listener, class Call>
void ContactTracker::ForEachListener(const Collider2D& collider, Call call) {
  // Listed first: a callback may add or destroy components.
  listeners_.clear();
  const auto collect = [this](const GameObject& object) {
    for (const auto& component : object.components()) {
      if (dynamic_cast<Listener*>(component.get())) listeners_.push_back(component.get());
    }
  };
  collect(collider.gameObject());
  const Rigidbody2D* body = collider.attachedRigidbody();
  // Without this test, listeners on an object with both collider and body would hear twice.
  if (body && &body->gameObject() != &collider.gameObject()) collect(body->gameObject());

  for (Component* component : listeners_) {
    // An earlier callback in this loop may have disabled it.
    if (!component->isActiveAndEnabled()) continue;
    Guarded("Contact callback", [&] { call(dynamic_cast<Listener&>(*component)); });
  }
}

}  // namespace engine::physics
