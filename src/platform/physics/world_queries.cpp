/*
 * Finds the colliders under a point. Box2D's bounding-box query supplies candidates, PointQuery
 * narrows them by layer and exact shape, and colliders_at() puts them in order. collider_at()
 * takes the first of these, and ray_cast() reduces a 3D ray to one point on the plane and asks
 * collider_at() about it.
 */
#include <algorithm>

#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include "platform/physics/collider.hpp"
#include "platform/physics/convert.hpp"
#include "platform/physics/world.hpp"

namespace platform::physics {
namespace {

/// Collects the colliders of the mask that contain the point, from the fixtures whose bounds
/// hold it.
class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, LayerMask mask) : point_(point), mask_(mask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        auto* collider = reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
        // Bounds hold more than the shape: a circle of radius 1 at the origin has (0.9, 0.9)
        // inside its bounds but about 1.27 from its centre. A layer outside 0..31 has no bit, so
        // even the full mask misses it.
        if ((layer_bit(collider->layer()) & mask_) && fixture->TestPoint(point_)) found.push_back(collider);
        return true;  // all of them
    }

    std::vector<Collider*> found;

private:
    b2Vec2 point_;
    LayerMask mask_;
};

}  // namespace

std::vector<Collider*> World::colliders_at(engine::Vec2 point, LayerMask mask) const {
    PointQuery query(to_box2d(point), mask);
    b2AABB bounds;
    bounds.lowerBound = bounds.upperBound = to_box2d(point);
    world_->QueryAABB(&query, bounds);
    // The query's own order follows Box2D's tree; unique serials make the result repeatable.
    std::sort(query.found.begin(), query.found.end(), [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    // found is a member of query, not a local, so without the move it would be copied.
    return std::move(query.found);
}

Collider* World::collider_at(engine::Vec2 point, LayerMask mask) const {
    const auto found = colliders_at(point, mask);
    return found.empty() ? nullptr : found.front();
}

std::optional<RayHit> World::ray_cast(engine::Vec3 origin, engine::Vec3 direction, LayerMask mask,
                                      float max_distance) const {
    if (direction.z == 0.0f) return std::nullopt;
    // Solves origin.z + t * direction.z = 0: from z = -10 with direction.z = 0.5, t is 20. A
    // negative t lies behind the origin.
    const float t = -origin.z / direction.z;
    if (t < 0.0f) return std::nullopt;
    const engine::Vec3 offset = direction * t;
    // Measured on the scaled offset, so direction need not have unit length.
    const float distance = offset.length();
    if (distance > max_distance) return std::nullopt;
    const engine::Vec3 point{origin.x + offset.x, origin.y + offset.y, 0.0f};
    Collider* collider = collider_at({point.x, point.y}, mask);
    if (!collider) return std::nullopt;
    return RayHit{collider, &collider->object(), point, distance};
}

}  // namespace platform::physics
