/*
 * Answers queries on the simulation's Box2D world and turns the fixtures found back into their
 * colliders. Point and area queries gather fixtures by bounding box, test them exactly and list
 * each collider once. A ray first looks for a collider around its origin and is cast only if there
 * is none.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/GameObject.h"
#include "platform/physics/internal/Simulation.h"

namespace engine {
namespace {

using namespace physics;

// Box2D casts segments, and loses precision on much longer ones.
constexpr float LongestRay = 1e5f;

Collider2D* ColliderIn(const LayerMask& layers, b2Fixture& fixture) {
  Collider2D& collider = NativeCollider::Of(fixture).collider();
  return layers.Contains(collider.gameObject().layer) ? &collider : nullptr;
}

// The overlap test runs only for a collider that passes the mask and is not listed yet, since one
// collider may own many fixtures.
template <class Test>
std::vector<Collider2D*> Overlaps(const Rect& bounds, const LayerMask& layers, Test overlaps) {
  std::vector<Collider2D*> found;
  ForEachFixtureNear(Simulation::Get().SyncedWorld(), {ToNative(bounds.min()), ToNative(bounds.max())},
                     [&](b2Fixture& fixture) {
                       Collider2D* collider = ColliderIn(layers, fixture);
                       const bool isNew = collider && std::ranges::find(found, collider) == found.end();
                       if (isNew && overlaps(fixture)) found.push_back(collider);
                     });
  // Stable, so colliders at equal z keep the order in which the world reported them.
  std::ranges::stable_sort(found, {}, [](const Collider2D* collider) { return collider->transform().position().z; });
  return found;
}

struct NearestHit final : b2RayCastCallback {
  NearestHit(const LayerMask& layers_, float length_) : layers(layers_), length(length_) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    Collider2D* collider = ColliderIn(layers, *fixture);
    if (!collider) return -1;  // carry on as if it were not there
    hit = RaycastHit2D{collider, FromNative(point), FromNative(normal), fraction * length};
    // Shortens the ray to this hit, so later reports cannot be farther and the last one stored is
    // the nearest.
    return fraction;
  }

  const LayerMask& layers;
  float length;
  std::optional<RaycastHit2D> hit;
};

}  // namespace

Vec2 Physics2D::gravity() { return Simulation::Get().gravity; }
void Physics2D::SetGravity(Vec2 gravity) { Simulation::Get().gravity = gravity; }

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, const LayerMask& layers) {
  direction = direction.Normalized();
  // Box2D reports no hit on a solid shape that the ray starts in, so this case is answered first,
  // with the reversed direction as its normal.
  if (Collider2D* around = OverlapPoint(origin, layers)) return RaycastHit2D{around, origin, -direction, 0};

  NearestHit nearest(layers, std::clamp(distance, 0.0f, LongestRay));
  const Vec2 end = origin + direction * nearest.length;
  // Box2D asserts that a ray has some length. A distance of 0 leaves the end on the origin, and a
  // NaN fails this comparison too.
  if (Vec2::Distance(origin, end) > 0) {
    Simulation::Get().SyncedWorld().RayCast(&nearest, ToNative(origin), ToNative(end));
  }
  return nearest.hit;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, const LayerMask& layers) {
  const std::vector<Collider2D*> found = OverlapPointAll(point, layers);
  return found.empty() ? nullptr : found.front();
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, const LayerMask& layers) {
  if (!IsFinite(point)) return {};
  return Overlaps(Rect::FromCorners(point, point), layers,
                  [point](b2Fixture& fixture) { return fixture.TestPoint(ToNative(point)); });
}

std::vector<Collider2D*> Physics2D::OverlapAreaAll(const Rect& area, const LayerMask& layers) {
  if (!IsFinite(area.max())) return {};
  const Rect bounds = Rect::FromCorners(area.min(), area.max());
  b2PolygonShape box;
  // SetAsBox takes half extents: an area 4 wide passes 2.
  box.SetAsBox(bounds.width / 2, bounds.height / 2);
  const b2Transform place(ToNative(bounds.center()), b2Rot(0));
  return Overlaps(bounds, layers, [&](b2Fixture& fixture) { return Touches(fixture, box, place); });
}

}  // namespace engine
