#pragma once

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/physics/body_link.hpp"
#include "platform/physics/body_settings.hpp"

namespace platform::physics {

class Collider;
class World;

/// A physics body on a scene object; the object's colliders are its shapes. It joins the
/// engine's world when its object first goes live, is in the world while the object is active
/// (each activation puts it at the object's placement with its initial velocities), and is
/// removed when the object is destroyed.
class Body final : public engine::Component {
public:
    explicit Body(BodySettings settings = {}) : settings_(settings) {}

    const BodySettings& settings() const { return settings_; }
    /// True while the body takes part in the steps (its object is live and active).
    bool in_world() const { return link_.in_world(); }

    /// A force in newtons through the body's centre for the next step only: the step
    /// integrates it over its length. Call it from `on_physics_step`, once per step.
    void add_force(engine::Vec2 force);
    /// A torque in newton-metres (counter-clockwise) for the next step only.
    void add_torque(float torque);

    /// A kinematic body's velocity comes from its placement's motion each step; setting it
    /// matters for dynamic bodies only.
    engine::Vec2 velocity() const;  ///< m/s
    void set_velocity(engine::Vec2 velocity);
    float angular_velocity() const;  ///< degrees/s, counter-clockwise
    void set_angular_velocity(float degrees_per_second);
    float mass() const;  ///< kg, as the world uses it

    void on_create() override;
    void on_activate() override;
    void on_deactivate() override;
    void on_destroy() override;

private:
    friend class Collider;
    /// Gives a collider that arrives after the body went live its fixture on this body.
    void attach(Collider& collider);
    void apply_mass();

    BodySettings settings_;
    BodyLink link_;
};

}  // namespace platform::physics
