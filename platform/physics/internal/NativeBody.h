#pragma once
#include <optional>

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/internal/Box2D.h"

namespace engine::physics {

// The Box2D body that stands for an object: a Rigidbody2D's, or the static one of a collider that has none.
//
// One that is put to rest leaves the world, so that it costs a step nothing, but keeps what it needs to come back.
class NativeBody {
 public:
  // `anchor` is a fixed body for constraints to hold on to.
  NativeBody(b2Body& anchor, Transform& transform);
  ~NativeBody();
  NativeBody(const NativeBody&) = delete;
  NativeBody& operator=(const NativeBody&) = delete;

  // The Box2D body goes as soon as no fixture is left on it; the colliders on it take theirs off when they rest or
  // move to another body.
  void Rest();
  void ReleaseIfResting();
  // A new Box2D body, where the transform is at the next step.
  void Wake();

  b2Body& body() const { return *body_; }
  const Transform& transform() const { return transform_; }
  void MarkShapeChanged() { shapeChanged_ = true; }

  // Jumps to the transform if game code has moved that.
  void FollowTransform();
  // Takes the object's local space to this body's frame, which has no scale.
  Affine FromLocal() const;

  void BeforeStep(Rigidbody2D& source);
  void AfterStep(Rigidbody2D& source);

 private:
  struct Pose {
    Vec2 position;
    float rotation = 0;
    bool operator==(const Pose&) const = default;
  };
  // What is costly to apply, and so is applied only when it changes.
  struct Build {
    RigidbodyType2D type;
    RigidbodyConstraints2D constraints;
    float mass;
    bool operator==(const Build&) const = default;
  };

  Pose TransformPose() const { return {transform_.position().xy(), transform_.rotation()}; }
  void Create();
  void ApplyMass(const Build& build);
  void ApplyConstraints(const Build& build);

  b2Body& anchor_;
  Transform& transform_;
  b2Body* body_ = nullptr;    // owned; freed through its world. Null while resting.
  b2Joint* joint_ = nullptr;  // goes with the body
  Pose pose_;                 // the transform's, when the two last agreed
  Pose beforeStep_;           // the body's, in radians
  std::optional<Build> build_;
  bool shapeChanged_ = false;
  bool jumped_ = false;
  bool resting_ = false;
};

}  // namespace engine::physics
