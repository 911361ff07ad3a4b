#include "platform/physics/internal/NativeBody.h"

#include <utility>

#include "platform/core/Log.h"

namespace engine::physics {
namespace {

b2BodyType NativeType(RigidbodyType2D type) {
  if (type == RigidbodyType2D::Dynamic) return b2_dynamicBody;
  return type == RigidbodyType2D::Kinematic ? b2_kinematicBody : b2_staticBody;
}

}  // namespace

NativeBody::NativeBody(b2Body& anchor, Transform& transform) : anchor_(anchor), transform_(transform) { Create(); }

NativeBody::~NativeBody() {
  if (body_) anchor_.GetWorld()->DestroyBody(body_);
}

// As it was made: at the origin, with nothing applied yet.
void NativeBody::Create() {
  const b2BodyDef definition;
  body_ = anchor_.GetWorld()->CreateBody(&definition);
  pose_ = {};
  build_.reset();
  shapeChanged_ = jumped_ = false;
}

void NativeBody::Rest() {
  resting_ = true;
  ReleaseIfResting();
}

void NativeBody::ReleaseIfResting() {
  if (!resting_ || !body_ || body_->GetFixtureList()) return;
  anchor_.GetWorld()->DestroyBody(std::exchange(body_, nullptr));  // its joint with it
  joint_ = nullptr;
}

void NativeBody::Wake() {
  resting_ = false;
  if (!body_) Create();
}

void NativeBody::FollowTransform() {
  const Pose pose = TransformPose();
  if (pose == pose_ || !IsFinite(pose.position) || !std::isfinite(pose.rotation)) return;
  pose_ = pose;
  body_->SetTransform(ToNative(pose.position), pose.rotation * Deg2Rad);
  jumped_ = true;
}

Affine NativeBody::FromLocal() const {
  const Affine toWorld = transform_.localToWorld(), unturn = Affine::TRS({}, -pose_.rotation, {1, 1});
  return {unturn.Direction(toWorld.right), unturn.Direction(toWorld.up), {}};
}

void NativeBody::BeforeStep(Rigidbody2D& source) {
  const Build build{source.bodyType, source.constraints, source.UsableMass()};
  const bool rebuilt = std::exchange(build_, build) != build;
  if (rebuilt) {
    body_->SetType(NativeType(build.type));
    body_->SetFixedRotation(build.constraints.freezeRotation);
  }
  if (std::exchange(shapeChanged_, false) || rebuilt) ApplyMass(build);
  if (std::exchange(jumped_, false) || rebuilt) ApplyConstraints(build);

  Vec2 force = std::exchange(*source.pendingForce_, {});
  if (!IsFinite(source.velocity + force) || !std::isfinite(source.angularVelocity)) {
    Log::Error("The velocity of '" + source.name() + "' is not a number; the body is stopped");
    source.velocity = force = {};
    source.angularVelocity = 0;
  }
  const RigidbodyConstraints2D& frozen = build.constraints;
  body_->SetLinearVelocity({frozen.freezeX ? 0 : source.velocity.x, frozen.freezeY ? 0 : source.velocity.y});
  body_->SetAngularVelocity(frozen.freezeRotation ? 0 : source.angularVelocity * Deg2Rad);
  body_->ApplyForceToCenter(ToNative(force), true);
  body_->SetGravityScale(source.gravityScale);
  body_->SetLinearDamping(source.drag);
  body_->SetAngularDamping(source.angularDrag);
  beforeStep_ = {FromNative(body_->GetPosition()), body_->GetAngle()};
}

void NativeBody::AfterStep(Rigidbody2D& source) {
  const RigidbodyConstraints2D& frozen = build_->constraints;
  const Vec2 velocity = FromNative(body_->GetLinearVelocity());
  source.velocity = {frozen.freezeX ? 0 : velocity.x, frozen.freezeY ? 0 : velocity.y};
  source.angularVelocity = body_->GetAngularVelocity() * Rad2Deg;

  // What the step did not change keeps its exact value: game code compares coordinates that it set itself.
  Vec2 position = FromNative(body_->GetPosition());
  if (frozen.freezeX || position.x == beforeStep_.position.x) position.x = pose_.position.x;
  if (frozen.freezeY || position.y == beforeStep_.position.y) position.y = pose_.position.y;
  const bool turned = body_->GetAngle() != beforeStep_.rotation;
  // A body that is not driven is carried by its parent, and catches up at the next step.
  if (build_->type != RigidbodyType2D::Dynamic && position == pose_.position && !turned) return;

  const Vec3 now = transform_.position();
  if (position != now.xy()) transform_.SetPosition({position, now.z});
  if (turned) transform_.SetRotation(body_->GetAngle() * Rad2Deg);
  pose_ = TransformPose();
}

// The colliders give the centre and the resistance to turning; the weight is the Rigidbody2D's.
void NativeBody::ApplyMass(const Build& build) {
  float area = 0, inertia = 0;
  Vec2 moment;
  for (const b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
    if (fixture->IsSensor()) continue;
    b2MassData piece;
    fixture->GetShape()->ComputeMass(&piece, 1);
    area += piece.mass;
    inertia += piece.I;
    moment += FromNative(piece.center) * piece.mass;
  }
  // A constraint holds the origin; with its weight elsewhere the body would swing from it.
  const bool held = build.constraints.freezeX || build.constraints.freezeY;
  const Vec2 centre = area > 0 && !held ? moment / area : Vec2{};
  // Box2D subtracts the centre's share again and insists that something is left.
  const float leastInertia = Vec2::Dot(centre, centre) * 1.001f;
  const b2MassData data{build.mass, ToNative(centre),
                        build.mass * (area > 0 ? std::max(inertia / area, leastInertia) : 1)};
  body_->SetMassData(&data);
}

// Box2D cannot freeze an axis, so a joint keeps the body on a line or at a point; contacts then feel it as solid.
void NativeBody::ApplyConstraints(const Build& build) {
  b2World& world = *anchor_.GetWorld();
  if (joint_) world.DestroyJoint(std::exchange(joint_, nullptr));
  const RigidbodyConstraints2D& frozen = build.constraints;
  if (build.type != RigidbodyType2D::Dynamic) return;

  if (frozen.freezeX && frozen.freezeY) {
    b2RevoluteJointDef pin;
    pin.Initialize(&anchor_, body_, body_->GetPosition());
    joint_ = world.CreateJoint(&pin);
  } else if (frozen.freezeX || frozen.freezeY) {
    b2WheelJointDef rail;
    rail.Initialize(&anchor_, body_, body_->GetPosition(), frozen.freezeX ? b2Vec2(0, 1) : b2Vec2(1, 0));
    joint_ = world.CreateJoint(&rail);
  }
}

}  // namespace engine::physics
