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
    body_ = world.box2d().CreateBody(&def);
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
    place();
    body_->SetEnabled(true);
    in_world_ = true;
}

void BodyLink::leave() {
    body_->SetEnabled(false);
    in_world_ = false;
}

bool BodyLink::in_world() const { return in_world_; }

namespace {

engine::Placement world_placement_of_parent(const engine::Object& object) {
    const engine::Object* parent = object.parent();
    return parent ? parent->world_placement() : engine::Placement{};
}

bool same(const engine::Placement& a, const engine::Placement& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

}  // namespace

BodyLink::Frame BodyLink::frame() const {
    return {object_->parent(), object_->placement.position, object_->placement.rotation, world_placement_of_parent(*object_)};
}

bool BodyLink::moved_since(const Frame& then) const {
    return object_->parent() != then.parent || object_->placement.position != then.position ||
           object_->placement.rotation != then.rotation || !same(world_placement_of_parent(*object_), then.parent_world);
}

void BodyLink::place() {
    const engine::Placement world = object_->world_placement();
    body_->SetTransform({world.position.x, world.position.y}, to_radians(world.rotation));
    last_ = frame();
    z_ = world.position.z;
}

void BodyLink::before_step(float step) {
    if (!in_world_) return;
    if (type_ == BodyType::kinematic) {
        // The velocity that takes it to its placement within this step: it sweeps through the
        // step like any moving body and pushes what it meets.
        const engine::Placement world = object_->world_placement();
        const b2Vec2 target(world.position.x, world.position.y);
        body_->SetLinearVelocity((1.0f / step) * (target - body_->GetPosition()));
        body_->SetAngularVelocity((to_radians(world.rotation) - body_->GetAngle()) / step);
        return;
    }
    if (moved_since(last_)) place();  // moved by code: it jumps there
}

void BodyLink::after_step() {
    if (type_ != BodyType::dynamic || !in_world_ || !body_->IsAwake()) return;
    const b2Vec2 p = body_->GetPosition();
    object_->set_world_position({p.x, p.y, z_});
    set_world_rotation(*object_, to_degrees(body_->GetAngle()));
    last_ = frame();
}

}  // namespace platform::physics
