/*
 * Ties a component's life to a Box2D body held in `link_`: creation opens the link and gives
 * colliders their fixtures, activation enters the world with the starting velocities, and
 * destruction closes it. Forces and torques are ignored unless the body is in the world, while
 * velocities and mass need only an open link.
 */
#include "platform/physics/body.hpp"

#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include "platform/engine/object.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/convert.hpp"
#include "platform/physics/world.hpp"

namespace platform::physics {

void Body::on_create() {
    link_.open(World::of(engine()), object(), settings_);
    for (Collider* collider : object().get_all<Collider>()) {
        // One that went live before this body keeps the static body it made for itself.
        if (!collider->fixture_) collider->make_fixture(*link_.body());
    }
    apply_mass();
}

void Body::on_activate() {
    link_.enter();
    link_.body()->SetLinearVelocity(to_box2d(settings_.initial_velocity));
    link_.body()->SetAngularVelocity(to_radians(settings_.initial_angular_velocity));
    // Box2D does not wake a body for a zero velocity, so one that starts at rest is woken here.
    link_.body()->SetAwake(true);
}

void Body::on_deactivate() { link_.leave(); }

void Body::on_destroy() {
    std::vector<Collider*> shapes = object().get_all<Collider>();
    // Chosen before the link closes, since `GetBody` on a freed fixture would read dead memory.
    // Colliders on another body keep their fixtures.
    std::erase_if(shapes, [this](const Collider* c) { return !c->fixture_ || c->fixture_->GetBody() != link_.body(); });
    link_.close();  // frees their fixtures, ending any contact still open
    for (Collider* collider : shapes) collider->release();
}

void Body::attach(Collider& collider) {
    collider.make_fixture(*link_.body());
    // Box2D recomputes the mass from the fixtures when one with density is added, so the mass
    // asked for must be applied again.
    apply_mass();
}

void Body::apply_mass() {
    b2Body& body = *link_.body();
    // A mass of zero or less leaves the one the colliders' densities give.
    if (settings_.mass <= 0.0f || body.GetType() != b2_dynamicBody) return;
    // Keep the shape of the mass (centre, inertia) from the colliders, scaled to the mass asked for.
    b2MassData data;
    body.GetMassData(&data);
    // If the colliders give 2 kg and inertia 4 and the settings ask for 6 kg, the scale is 3 and
    // the inertia becomes 12.
    const float scale = settings_.mass / data.mass;
    data.mass = settings_.mass;
    data.I *= scale;
    body.SetMassData(&data);
}

void Body::add_force(engine::Vec2 force) {
    // The `true` wakes a sleeping body, which would otherwise ignore the force.
    if (in_world()) link_.body()->ApplyForceToCenter(to_box2d(force), true);
}

void Body::add_torque(float torque) {
    if (in_world()) link_.body()->ApplyTorque(torque, true);
}

engine::Vec2 Body::velocity() const {
    return link_.is_open() ? from_box2d(link_.body()->GetLinearVelocity()) : engine::Vec2{};
}

void Body::set_velocity(engine::Vec2 velocity) {
    if (link_.is_open()) link_.body()->SetLinearVelocity(to_box2d(velocity));
}

float Body::angular_velocity() const {
    return link_.is_open() ? to_degrees(link_.body()->GetAngularVelocity()) : 0.0f;
}

void Body::set_angular_velocity(float degrees_per_second) {
    if (link_.is_open()) link_.body()->SetAngularVelocity(to_radians(degrees_per_second));
}

float Body::mass() const { return link_.is_open() ? link_.body()->GetMass() : 0.0f; }

}  // namespace platform::physics
