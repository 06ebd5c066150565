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

void set_world_rotation(engine::Object& object, float degrees) {
    object.placement.rotation = object.parent() ? degrees - object.parent()->world_rotation() : degrees;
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
    def.enabled = false;
    last_ = object_pose();
    def.position.Set(last_.position.x, last_.position.y);
    def.angle = to_radians(last_.rotation);
    body_ = world.box2d().CreateBody(&def);
    world.add(*this);
}

void BodyLink::close() {
    if (!body_) return;
    world_->remove(*this);
    world_->box2d().DestroyBody(body_);
    body_ = nullptr;
}

void BodyLink::enter() {
    place(object_pose());
    body_->SetEnabled(true);
}

void BodyLink::leave() { body_->SetEnabled(false); }

bool BodyLink::in_world() const { return body_ && body_->IsEnabled(); }

BodyLink::Pose BodyLink::object_pose() const { return {object_->world_position(), object_->world_rotation()}; }

void BodyLink::place(const Pose& pose) {
    body_->SetTransform({pose.position.x, pose.position.y}, to_radians(pose.rotation));
    last_ = pose;
}

void BodyLink::before_step(float step) {
    if (!body_->IsEnabled()) return;
    const Pose now = object_pose();
    if (body_->GetType() == b2_kinematicBody) {
        // The velocity that takes it to its placement within this step: it sweeps through the
        // step like any moving body and pushes what it meets.
        const b2Vec2 target(now.position.x, now.position.y);
        body_->SetLinearVelocity((1.0f / step) * (target - body_->GetPosition()));
        body_->SetAngularVelocity((to_radians(now.rotation) - body_->GetAngle()) / step);
        return;
    }
    if (now != last_) place(now);
}

void BodyLink::after_step() {
    if (body_->GetType() != b2_dynamicBody || !body_->IsEnabled() || !body_->IsAwake()) return;
    const b2Vec2 p = body_->GetPosition();
    object_->set_world_position({p.x, p.y, last_.position.z});
    set_world_rotation(*object_, to_degrees(body_->GetAngle()));
    // Read back: through a parent the placement may round, and only a change made by code
    // should count as a move.
    last_ = object_pose();
}

}  // namespace platform::physics
