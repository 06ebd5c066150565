#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/physics/body_link.hpp"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace platform::physics {

class World;

/// What a collider is besides its shape. Sizes and offsets are in metres (world units); the
/// object's scale does not change them.
struct ColliderSettings {
    bool is_trigger = false;  ///< a trigger area (a sensor): reports enter and exit, never pushes
    int layer = 0;            ///< 0..31; hit tests and ray casts pick colliders by layer
    engine::Vec2 offset{};    ///< centre from the object's origin, turning with the object
    float density = 1.0f;     ///< kg/m², for a body whose mass comes from its colliders
    float friction = 0.2f;
    float bounciness = 0.0f;  ///< restitution: 0 stops dead, 1 bounces back at full speed
};

/// A shape of a scene object in the physics world. On an object with a `Body` it is one of that
/// body's shapes; on an object without one it has a static body of its own, placed where the
/// object is each time it is activated and moved with it when code moves it. Contacts need a
/// dynamic body on at least one side (Box2D's rule): a trigger area on a static object sees
/// dynamic bodies only.
class Collider : public engine::Component {
public:
    const ColliderSettings& settings() const { return settings_; }
    bool is_trigger() const { return settings_.is_trigger; }
    int layer() const { return settings_.layer; }
    /// True while its body takes part in the steps.
    bool in_world() const;
    /// True when the world point is inside the collider, where the last step (or its entering
    /// the world) put it.
    bool contains(engine::Vec2 point) const;

    void on_create() override;
    void on_activate() override;
    void on_deactivate() override;
    void on_destroy() override;

protected:
    explicit Collider(ColliderSettings settings) : settings_(settings) {}
    /// Adds this collider's shape to the body with the given fixture settings.
    virtual b2Fixture* add_shape(b2Body& body, b2FixtureDef& def) const = 0;

private:
    friend class Body;
    friend class World;
    void make_fixture(b2Body& body);
    /// Its fixture is gone: drops it and any contact still waiting for it.
    void release();

    ColliderSettings settings_;
    World* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    std::optional<BodyLink> own_body_;  ///< when its object has no Body
    std::uint64_t serial_ = 0;          ///< creation order, which orders hit test results
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius, ColliderSettings settings = {}) : Collider(settings), radius_(radius) {}
    float radius() const { return radius_; }

private:
    b2Fixture* add_shape(b2Body& body, b2FixtureDef& def) const override;
    float radius_;
};

/// A rectangle of the given full width and height, turning with its object.
class BoxCollider final : public Collider {
public:
    explicit BoxCollider(engine::Vec2 size, ColliderSettings settings = {}) : Collider(settings), size_(size) {}
    engine::Vec2 size() const { return size_; }

private:
    b2Fixture* add_shape(b2Body& body, b2FixtureDef& def) const override;
    engine::Vec2 size_;
};

}  // namespace platform::physics
