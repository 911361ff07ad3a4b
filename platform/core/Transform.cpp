/*
 * Works out world values by recursing through the parents on every call. Nothing is cached, so a
 * moved ancestor shows at once and the cost grows with depth. The world setters store a local
 * value based on the parents as they are now, so place a parent before its children.
 */
#include "platform/core/Transform.h"

#include "platform/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  GameObject* above = gameObject().parent();
  return above ? &above->transform() : nullptr;
}

Vec3 Transform::position() const { return parent() ? parent()->TransformPoint(localPosition()) : localPosition(); }

void Transform::SetPosition(Vec3 world) { SetLocalPosition(parent() ? parent()->InverseTransformPoint(world) : world); }

float Transform::rotation() const { return localRotation_ + (parent() ? parent()->rotation() : 0); }

// Under a parent at 30 degrees, a world rotation of 90 is stored as 60.
void Transform::SetRotation(float degrees) { localRotation_ = degrees - (parent() ? parent()->rotation() : 0); }

Vec3 Transform::lossyScale() const {
  const Vec3 above = parent() ? parent()->lossyScale() : Vec3::One();
  return {above.x * localScale_.x, above.y * localScale_.y, above.z * localScale_.z};
}

Affine Transform::localToWorld() const {
  return parent() ? parent()->localToWorld() * localToParent() : localToParent();
}

Vec3 Transform::TransformPoint(Vec3 local) const {
  // The matrix handles x and y only; z is just summed, untouched by scale.
  const Vec3 inParent(localToParent() * local.xy(), local.z + localPosition().z);
  return parent() ? parent()->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  return {localToWorld().Inverse() * world.xy(), world.z - position().z};
}

}  // namespace engine
