#pragma once

#include "platform/engine/math.hpp"
#include "platform/physics/body_settings.hpp"

class b2Body;

namespace platform::engine {
class Object;
}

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

    /// Creates the body, out of the world until `enter`, and registers it with the world.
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
    struct Pose {
        engine::Vec3 position;
        float rotation = 0.0f;  ///< degrees
        friend bool operator==(const Pose&, const Pose&) = default;
    };
    Pose object_pose() const;
    void place(const Pose& pose);

    World* world_ = nullptr;
    engine::Object* object_ = nullptr;
    b2Body* body_ = nullptr;
    Pose last_;  ///< the object's pose as the body last saw it
};

}  // namespace platform::physics
