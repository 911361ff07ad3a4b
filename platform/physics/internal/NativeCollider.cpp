/*
 * Keeps one collider's Box2D fixtures in line with its component. Sync picks the body, traces the
 * shape afresh into that body's frame, and rebuilds the fixtures when the body, the surface or the
 * outline differs from what was built. Fixtures are not edited in place: a change takes them all
 * off and creates new ones. After Rest and Wake there are none until the next Sync.
 */
#include "platform/physics/internal/NativeCollider.h"

namespace engine::physics {

void NativeCollider::Sync(const std::shared_ptr<NativeBody>& rigidbody, b2Body& anchor) {
  const bool changesBody = rigidbody ? rigidbody != body_ : !hasOwnBody_;
  if (changesBody) {
    // Before body_ is replaced, since the fixtures can only be freed through the body they sit on.
    DestroyFixtures();
    hasOwnBody_ = !rigidbody;
    body_ = rigidbody ? rigidbody : std::make_shared<NativeBody>(anchor, collider_.transform());
  }
  if (hasOwnBody_) body_->FollowTransform();

  traced_.points.clear();
  collider_.Trace(ShapeToBody(), traced_);
  const Surface surface{collider_.isTrigger, collider_.friction, collider_.bounciness};
  // Compared with the outline as built, not as last traced, so that small drifts add up until they
  // pass the tolerance.
  if (!changesBody && isBuilt_ && surface == surface_ && traced_.IsCloseTo(outline_)) return;

  outline_ = traced_;
  surface_ = surface;
  DestroyFixtures();
  CreateFixtures();
}

// Built from local transforms, not through world space, whose rounding grows with the distance from the origin.
Affine NativeCollider::ShapeToBody() const {
  Affine map{.origin = collider_.offset};
  // The body's transform must be the collider's own or one above it. The walk stops short of it,
  // as FromLocal covers that last step.
  for (const Transform* step = &collider_.transform(); step != &body_->transform(); step = step->parent()) {
    map = step->localToParent() * map;
  }
  return body_->FromLocal() * map;
}

void NativeCollider::Rest() {
  DestroyFixtures();
  if (hasOwnBody_) body_->Rest();
}

void NativeCollider::Wake() {
  if (hasOwnBody_) body_->Wake();
}

void NativeCollider::CreateFixtures() {
  isBuilt_ = true;
  b2FixtureDef definition;
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
  definition.friction = std::max(0.0f, surface_.friction);
  definition.restitution = surface_.bounciness;
  definition.isSensor = surface_.isTrigger;
  if (surface_.isTrigger) definition.filter.maskBits = 0;  // the simulation finds a trigger's overlaps itself
  outline_.ForEachPiece([&](const b2Shape& shape) {
    definition.shape = &shape;
    fixtures_.push_back(body_->body().CreateFixture(&definition));
    body_->MarkShapeChanged();
  });
}

void NativeCollider::DestroyFixtures() {
  isBuilt_ = false;
  for (b2Fixture* fixture : fixtures_) {
    body_->body().DestroyFixture(fixture);
    body_->MarkShapeChanged();
  }
  fixtures_.clear();
  if (body_) body_->ReleaseIfResting();
}

}  // namespace engine::physics
