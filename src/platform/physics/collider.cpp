/*
 * Gives colliders their Box2D fixtures, either on the body of the object's Body or on a static
 * body that the collider owns. Subclasses build just the shape; make_fixture() fills in the common
 * settings and leaves the collider's address in the fixture, which is how contact events and point
 * queries get back to it. A set fixture_ marks a collider that already has its shape, so it does
 * not matter whether Body or collider is created first.
 */
#include "platform/physics/collider.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include "platform/engine/object.hpp"
#include "platform/physics/body.hpp"
#include "platform/physics/convert.hpp"
#include "platform/physics/world.hpp"

namespace platform::physics {

void Collider::on_create() {
    if (fixture_) return;  // its body, created first, gave it one
    if (Body* body = object().get<Body>()) {
        // A body that is not live yet gives its colliders their fixtures when it is created.
        if (body->link_.is_open()) body->attach(*this);
        return;
    }
    // The later hooks test own_body_ to know whether the body is this collider's to enable,
    // disable and destroy.
    own_body_.emplace();
    own_body_->open(World::of(engine()), object(), {.type = BodyType::static_body});
    make_fixture(*own_body_->body());
}

void Collider::on_activate() {
    if (own_body_) own_body_->enter();
}

void Collider::on_deactivate() {
    if (own_body_) own_body_->leave();
}

// The fixture goes first and release() last: destroying a touching fixture makes Box2D report the
// contact's end, which can queue an exit naming this collider, and release() then drops it.
void Collider::on_destroy() {
    if (own_body_) {
        own_body_->close();
        own_body_.reset();
    } else if (fixture_) {
        fixture_->GetBody()->DestroyFixture(fixture_);
    }
    release();
}

void Collider::make_fixture(b2Body& body) {
    world_ = &World::of(engine());
    b2FixtureDef def;
    def.isSensor = settings_.is_trigger;
    def.density = settings_.density;
    def.friction = settings_.friction;
    def.restitution = settings_.bounciness;
    // The address must stay valid for as long as the fixture exists, since callbacks cast it back
    // without a check.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    fixture_ = add_shape(body, def);
    serial_ = world_->next_serial();
}

void Collider::release() {
    fixture_ = nullptr;
    // world_ is still null if no fixture was ever made, and then there is nothing to forget.
    if (world_) world_->forget(*this);
}

bool Collider::in_world() const { return fixture_ && fixture_->GetBody()->IsEnabled(); }

bool Collider::contains(engine::Vec2 point) const { return in_world() && fixture_->TestPoint(to_box2d(point)); }

b2Fixture* CircleCollider::add_shape(b2Body& body, b2FixtureDef& def) const {
    b2CircleShape shape;
    shape.m_radius = radius_;
    shape.m_p = to_box2d(settings().offset);
    // A pointer to a local is enough here, as CreateFixture clones the shape.
    def.shape = &shape;
    return body.CreateFixture(&def);
}

b2Fixture* BoxCollider::add_shape(b2Body& body, b2FixtureDef& def) const {
    b2PolygonShape shape;
    // SetAsBox takes half extents: a size of 2 by 1 is passed as 1 and 0.5.
    shape.SetAsBox(size_.x / 2.0f, size_.y / 2.0f, to_box2d(settings().offset), 0.0f);
    def.shape = &shape;
    return body.CreateFixture(&def);
}

}  // namespace platform::physics
