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
/// any other body whose object was moved by code jumps there; after the step a dynamic body's
/// pose is written back to its object.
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
    bool in_world() const;

    void before_step(float step);
    void after_step();

    b2Body* body() const { return body_; }

private:
    /// Where the object sits, in terms that are cheap to compare every step: its own position
    /// and rotation, and its parent's world placement (for an object at the top of its screen,
    /// the root's own placement, read without walking the tree).
    struct Frame {
        const engine::Object* parent = nullptr;
        engine::Vec3 position;
        float rotation = 0.0f;
        engine::Placement parent_world;
    };
    Frame frame() const;
    bool moved_since(const Frame& then) const;
    /// Moves the body to where its object is in the world.
    void place();

    World* world_ = nullptr;
    engine::Object* object_ = nullptr;
    b2Body* body_ = nullptr;
    // The body's type and whether it is in the world, as set here: read every step without
    // reaching into Box2D's memory.
    BodyType type_ = BodyType::static_body;
    bool in_world_ = false;
    Frame last_;   ///< where the object was when the body last matched it
    float z_ = 0.0f;  ///< the object's world depth then, which the body does not have
};

}  // namespace platform::physics
