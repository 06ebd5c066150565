#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math.hpp"
#include "platform/engine/system.hpp"
#include "platform/physics/layers.hpp"

class b2World;

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

namespace platform::physics {

class BodyLink;
class Collider;
class ContactEvents;

/// What a ray cast hit.
struct RayHit {
    Collider* collider;
    engine::Object* object;
    engine::Vec3 point;  ///< on the plane z = 0
    float distance;      ///< from the ray's origin
};

/// The engine's 2D physics world (Box2D), in the x/y plane: one metre per world unit, y up,
/// angles counter-clockwise. It steps once per fixed physics step, after the behaviours' own
/// step: kinematic bodies are driven to their placements, the world steps, dynamic bodies write
/// their poses back to their objects, and then the contact events collected during the step are
/// delivered. Hit tests see the colliders where the last step left them.
///
/// Box2D does not sweep bodies against trigger areas: make each area deeper along a ball's path
/// than the fastest ball travels in one step (speed × 0.02 s), or a ball may pass it unseen.
class World final : public engine::System {
public:
    static constexpr engine::Vec2 default_gravity{0.0f, -9.81f};
    static constexpr int velocity_iterations = 8;
    static constexpr int position_iterations = 3;

    /// The engine's world, made on first use (bodies and colliders use it when they go live)
    /// and registered then as one of the engine's systems, so nobody adds it by hand; it ends
    /// with the engine.
    static World& of(engine::Engine& engine);

    World();
    ~World() override;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    engine::Vec2 gravity() const;
    void set_gravity(engine::Vec2 gravity);

    void on_physics_step(engine::Engine& engine, float step) override;

    /// The colliders in the layers of the mask that contain the world point, in the order they
    /// were created (triggers included).
    std::vector<Collider*> colliders_at(engine::Vec2 point, LayerMask mask = all_layers) const;
    /// The first of them, or null.
    Collider* collider_at(engine::Vec2 point, LayerMask mask = all_layers) const;
    /// A 3D ray (a camera's ray through a screen point) against the colliders of the mask: our
    /// colliders lie in the plane z = 0, so the ray hits where it crosses that plane if a
    /// collider contains that point and the crossing is within `max_distance`. A ray parallel to
    /// the plane, or pointing away from it, hits nothing.
    std::optional<RayHit> ray_cast(engine::Vec3 origin, engine::Vec3 direction, LayerMask mask = all_layers,
                                   float max_distance = std::numeric_limits<float>::infinity()) const;

private:
    friend class BodyLink;
    friend class Collider;
    b2World& box2d() { return *world_; }
    void add(BodyLink& link);
    void remove(BodyLink& link);
    void forget(const Collider& collider);
    std::uint64_t next_serial() { return ++serial_; }

    std::unique_ptr<ContactEvents> contacts_;  // outlives the Box2D world, which reports to it
    std::unique_ptr<b2World> world_;
    std::vector<BodyLink*> links_;
    std::vector<BodyLink*> dynamic_links_;  ///< those of dynamic bodies, in the same order: their poses come back
    engine::Engine* engine_ = nullptr;  ///< the engine it is registered with
    std::uint64_t serial_ = 0;
};

}  // namespace platform::physics
