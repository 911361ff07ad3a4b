#pragma once
#include <box2d/box2d.h>

#include "platform/core/Math.h"

namespace engine::physics {

inline b2Vec2 ToNative(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromNative(b2Vec2 v) { return {v.x, v.y}; }

// Box2D aborts the program on a number that is not finite.
inline bool IsFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

inline bool Touches(const b2Fixture& fixture, const b2Shape& shape, const b2Transform& place) {
  return b2TestOverlap(fixture.GetShape(), 0, &shape, 0, fixture.GetBody()->GetTransform(), place);
}

// Visits at least every fixture that reaches into `bounds`.
template <class Visit>
void ForEachFixtureNear(const b2World& world, const b2AABB& bounds, Visit visit) {
  struct Query final : b2QueryCallback {
    explicit Query(Visit& visit_) : visit(visit_) {}
    bool ReportFixture(b2Fixture* fixture) override {
      visit(*fixture);
      return true;
    }
    Visit& visit;
  } query(visit);
  world.QueryAABB(&query, bounds);
}

}  // namespace engine::physics
