#include "platform/physics/internal/Simulation.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Shared.h"

namespace engine::physics {
namespace {

constexpr int VelocityIterations = 8, PositionIterations = 3;

int Depth(const GameObject& object) { return object.parent() ? Depth(*object.parent()) + 1 : 0; }

}  // namespace

Simulation& Simulation::Get() { return Shared<Simulation>(); }

Simulation::Simulation() {
  const b2BodyDef fixed;
  anchor_ = world_.CreateBody(&fixed);
  // Box2D does not wake a sleeper when what it lies on is moved by hand, and worlds here are too small to need sleep.
  world_.SetAllowSleeping(false);
  world_.SetContactListener(this);
  Engine::Get().On(Phase::Physics).Add({this, &Simulation::Step});
}

// A body or collider that is disabled rests: it leaves the world and the lists that every step walks, but keeps its
// native records, so that enabling it again allocates nothing.
void Simulation::Add(Rigidbody2D& rigidbody) {
  std::shared_ptr<NativeBody>& native = *rigidbody.native_;
  if (native) {
    native->Wake();
  } else {
    native = std::make_shared<NativeBody>(*anchor_, rigidbody.transform());
  }
  rigidbodies_.push_back(&rigidbody);
}

void Simulation::Remove(Rigidbody2D& rigidbody) {
  std::erase(rigidbodies_, &rigidbody);
  (*rigidbody.native_)->Rest();
  *rigidbody.pendingForce_ = {};
}

void Simulation::Add(Collider2D& collider) {
  std::unique_ptr<NativeCollider>& resting = *collider.resting_;
  if (!resting) return colliders_.push_back(std::make_unique<NativeCollider>(nextId_++, collider));
  // Newly enabled as far as contacts go: a later id, at the end of the list.
  resting->SetId(nextId_++);
  resting->Wake();
  colliders_.push_back(std::move(resting));
}

void Simulation::Remove(Collider2D& collider) {
  const auto place = std::ranges::find(colliders_, &collider, [](const auto& native) { return &native->collider(); });
  if (place == colliders_.end()) return;
  (*place)->Rest();
  *collider.resting_ = std::move(*place);
  colliders_.erase(place);
}

const b2World& Simulation::SyncedWorld() {
  const std::shared_ptr<NativeBody> none;
  for (Rigidbody2D* rigidbody : rigidbodies_) (*rigidbody->native_)->FollowTransform();
  for (const auto& native : colliders_) {
    const Rigidbody2D* rigidbody = native->collider().attachedRigidbody();
    native->Sync(rigidbody ? *rigidbody->native_ : none, *anchor_);
  }
  return world_;
}

void Simulation::Step() {
  SyncedWorld();
  for (Rigidbody2D* rigidbody : rigidbodies_) (*rigidbody->native_)->BeforeStep(*rigidbody);
  world_.SetGravity(ToNative(gravity));
  world_.Step(Time::fixedDeltaTime(), VelocityIterations, PositionIterations);
  WriteBack();

  for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
    if (contact->IsTouching()) contacts_.ReportCollision(*contact);
  }
  FindTriggerOverlaps();
  contacts_.Deliver(
      [this](NativeCollider::Id id) { return std::ranges::binary_search(colliders_, id, {}, &NativeCollider::id); });
}

// Parents first: moving one afterwards would drag along a child that is already in its place.
void Simulation::WriteBack() {
  writeOrder_.clear();
  for (std::size_t i = 0; i < rigidbodies_.size(); ++i)
    writeOrder_.emplace_back(Depth(rigidbodies_[i]->gameObject()), i);
  std::ranges::sort(writeOrder_);
  for (const auto& [depth, i] : writeOrder_) (*rigidbodies_[i]->native_)->AfterStep(*rigidbodies_[i]);
}

// Box2D's own sensors notice nothing unless one of the two bodies is dynamic.
void Simulation::FindTriggerOverlaps() {
  for (const auto& trigger : colliders_) {
    if (!trigger->collider().isTrigger) continue;
    for (const b2Fixture* piece : trigger->fixtures()) {
      ForEachFixtureNear(world_, piece->GetAABB(0), [&](b2Fixture& fixture) {
        const NativeCollider& other = NativeCollider::Of(fixture);
        const bool isOwn = fixture.GetBody() == piece->GetBody() ||
                           &other.collider().gameObject() == &trigger->collider().gameObject();
        if (!isOwn && Touches(fixture, *piece->GetShape(), piece->GetBody()->GetTransform())) {
          contacts_.ReportOverlap(*trigger, other);
        }
      });
    }
  }
}

}  // namespace engine::physics
