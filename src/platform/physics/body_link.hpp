#pragma once

#include "platform/engine/math.hpp"
#include "platform/engine/object.hpp"
#include "platform/physics/body_settings.hpp"

class b2Body;

namespace platform::physics {

class World;

/// The tie between a scene object and its Box2D body, used by `Body` and by a collider on an
/// object without one (a static body of its own). The body is put where the object is when it
/// enters the world; before each step a kinematic body is driven to its object's placement and
/// any other body whose object was moved in the world by code (itself or through a parent) jumps
/// there; after the step an awake dynamic body's pose is written back to its object.
class BodyLink {
public:
    BodyLink() = default;
    BodyLink(const BodyLink&) = delete;
    BodyLink& operator=(const BodyLink&) = delete;

    /// Creates the body, out of the world until `enter` places it, and registers it with the world.
    void open(World& world, engine::Object& object, const BodySettings& settings);
    /// Destroys the body (and its fixtures).
    void close();
    bool is_open() const { return body_ != nullptr; }

    /// Puts the body at its object's placement and into the world.
    void enter();
    /// Takes the body out of the world; its contacts end.
    void leave();
    bool in_world() const { return in_world_; }

    /// For a body in the world: driven or moved to its object's placement. Inline: it runs for
    /// every body at every step, and most have not been moved.
    void before_step(float step) {
        const engine::Placement world = object_->world_placement();
        if (type_ == BodyType::kinematic) {
            drive(world.position, world.rotation, step);
            return;
        }
        // Moved by code: it jumps there. Every part is compared at once, without a branch each.
        const engine::Vec3 at = world.position;
        const bool moved = (at.x != placed_position_.x) | (at.y != placed_position_.y) | (at.z != placed_position_.z) |
                           (world.rotation != placed_rotation_);
        if (moved) place(at, world.rotation);
    }
    /// For a dynamic body in the world: its pose after the step, written back to its object.
    void after_step();

    b2Body* body() const { return body_; }
    BodyType type() const { return type_; }

private:
    /// Moves the body to the object's position and rotation in the world, as given.
    void place(engine::Vec3 position, float rotation);
    /// Gives a kinematic body the velocity that takes it to its place within this step.
    void drive(engine::Vec3 position, float rotation, float step);

    World* world_ = nullptr;
    engine::Object* object_ = nullptr;
    b2Body* body_ = nullptr;
    // The body's type and whether it is in the world, as set here: read every step without
    // reaching into Box2D's memory.
    BodyType type_ = BodyType::static_body;
    bool in_world_ = false;
    /// Where the object was in the world when the body last matched it; its depth, which the
    /// body does not have, is given back to the object with each pose.
    engine::Vec3 placed_position_{};
    float placed_rotation_ = 0.0f;
};

}  // namespace platform::physics
