/*
 * Gives each collider shape as an outline in its body's frame, and enrols colliders in the
 * simulation while they are enabled. A Round outline is one or two points with a radius; the
 * others are corner points in order.
 */
#include "platform/physics/Collider2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/NativeCollider.h"
#include "platform/physics/internal/Outline.h"
#include "platform/physics/internal/Simulation.h"

namespace engine {

using physics::Outline;

Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const GameObject* object = &gameObject(); object; object = object->parent()) {
    Rigidbody2D* body = object->GetComponent<Rigidbody2D>();
    // A disabled body is passed over, and the search goes on upwards.
    if (body && body->isActiveAndEnabled()) return body;
  }
  return nullptr;
}

// Defined here, where NativeCollider is complete, as the unique_ptr in resting_ has to delete it.
Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::OnEnable() { physics::Simulation::Get().Add(*this); }
void Collider2D::OnDisable() { physics::Simulation::Get().Remove(*this); }

void BoxCollider2D::Trace(const Affine& map, Outline& outline) const {
  outline.kind = Outline::Kind::Polygon;
  for (const Vec2 corner : {Vec2{-0.5f, -0.5f}, Vec2{0.5f, -0.5f}, Vec2{0.5f, 0.5f}, Vec2{-0.5f, 0.5f}}) {
    outline.points.push_back(map * (corner * size));
  }
}

void CircleCollider2D::Trace(const Affine& map, Outline& outline) const {
  outline.kind = Outline::Kind::Round;
  outline.radius = radius * std::max(map.right.Magnitude(), map.up.Magnitude());
  outline.points.push_back(map.origin);
}

void CapsuleCollider2D::Trace(const Affine& map, Outline& outline) const {
  Vec2 along = map.up * (size.y / 2), across = map.right * (size.x / 2);
  // Compared after mapping, so the scale can change which side is longer: size 1 by 2, scaled by 3
  // and 1, gives 1.5 across against 1 along. The capsule then lies along right, with radius 1 and
  // its points 0.5 from the centre.
  if (across.Magnitude() > along.Magnitude()) std::swap(along, across);
  outline.kind = Outline::Kind::Round;
  outline.radius = across.Magnitude();
  const Vec2 toEnd = along - along.Normalized() * outline.radius;
  outline.points.insert(outline.points.end(), {map.origin - toEnd, map.origin + toEnd});
}

void PolygonCollider2D::Trace(const Affine& map, Outline& outline) const {
  outline.kind = Outline::Kind::Polygon;
  for (const Vec2 point : points) outline.points.push_back(map * point);
}

void EdgeCollider2D::Trace(const Affine& map, Outline& outline) const {
  outline.kind = Outline::Kind::Line;
  for (const Vec2 point : points) outline.points.push_back(map * point);
}

}  // namespace engine
