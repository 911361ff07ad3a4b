#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// Position, rotation and scale relative to the parent. The world is a plane with y up; rotation is in degrees,
// counter-clockwise, and z only orders things.
class Transform : public Component {
 public:
  Transform* parent() const;

  virtual Vec3 localPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 position) { localPosition_ = position; }
  float localRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 scale) { localScale_ = scale; }

  Vec3 position() const;
  void SetPosition(Vec3 world);
  float rotation() const;
  void SetRotation(float degrees);
  Vec3 lossyScale() const;

  Affine localToParent() const { return Affine::TRS(localPosition().xy(), localRotation_, localScale_.xy()); }
  Affine localToWorld() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // The area that user-interface children anchor to; a plain transform has none.
  virtual Rect rect() const { return {}; }

 private:
  Vec3 localPosition_;
  Vec3 localScale_{1, 1, 1};
  float localRotation_ = 0;
};

}  // namespace engine
