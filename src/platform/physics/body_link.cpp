/*
 * Carries poses between a scene object and its Box2D body. The body is created disabled, takes the
 * object's world placement on entering, and from then on is moved from the object before a step or
 * read back into it afterwards. place() and after_step() both store the pose that the two sides
 * agreed on, and before_step() compares the object with it to tell a move by code from the body's
 * own motion.
 */
#include "platform/physics/body_link.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "platform/engine/object.hpp"
#include "platform/physics/convert.hpp"
#include "platform/physics/world.hpp"

namespace platform::physics {
namespace {

b2BodyType box2d_type(BodyType type) {
    switch (type) {
        case BodyType::dynamic: return b2_dynamicBody;
        case BodyType::kinematic: return b2_kinematicBody;
        case BodyType::static_body: return b2_staticBody;
    }
    return b2_staticBody;
}

}  // namespace

void BodyLink::open(World& world, engine::Object& object, const BodySettings& settings) {
    world_ = &world;
    object_ = &object;
    b2BodyDef def;
    def.type = box2d_type(settings.type);
    def.gravityScale = settings.gravity_scale;
    def.linearDamping = settings.linear_drag;
    def.angularDamping = settings.angular_drag;
    // The definition carries no position, so an enabled body could touch things at the origin
    // before enter() places it.
    def.enabled = false;
    body_ = world.box2d().CreateBody(&def);
    // Set before add(), which reads the type to decide whether the link also joins the dynamic
    // list.
    type_ = settings.type;
    in_world_ = false;
    world.add(*this);
}

void BodyLink::close() {
    if (!body_) return;
    world_->remove(*this);
    world_->box2d().DestroyBody(body_);
    body_ = nullptr;
    in_world_ = false;
}

void BodyLink::enter() {
    const engine::Placement world = object_->world_placement();
    // Placed while still disabled, so its shapes join collision detection at the new pose and not
    // at the old one.
    place(world.position, world.rotation);
    body_->SetEnabled(true);
    in_world_ = true;
}

void BodyLink::leave() {
    body_->SetEnabled(false);
    in_world_ = false;
}

void BodyLink::place(engine::Vec3 position, float rotation) {
    body_->SetTransform({position.x, position.y}, to_radians(rotation));
    placed_position_ = position;
    placed_rotation_ = rotation;
}

void BodyLink::drive(engine::Vec3 position, float rotation, float step) {
    // It sweeps through the step like any moving body and pushes what it meets.
    const b2Vec2 target(position.x, position.y);
    // Distance over time: a body 0.1 m from its target with a step of 0.02 s gets 5 m/s. The step
    // must not be zero.
    body_->SetLinearVelocity((1.0f / step) * (target - body_->GetPosition()));
    body_->SetAngularVelocity((to_radians(rotation) - body_->GetAngle()) / step);
}

void BodyLink::after_step() {
    // A sleeping body has not moved, so the stored placement still holds.
    if (!body_->IsAwake()) return;
    const b2Vec2 p = body_->GetPosition();
    // The returned placement is the one stored, because before_step() compares floats exactly and
    // a rounding difference would pass for a move by code.
    const engine::Placement now = object_->place_in_world({p.x, p.y, placed_position_.z}, to_degrees(body_->GetAngle()));
    placed_position_ = now.position;
    placed_rotation_ = now.rotation;
}

}  // namespace platform::physics
