/*
 * Owns the Box2D world and runs each physics step over two lists of links: all of them before the
 * step, the dynamic ones after it. The lists hold borrowed pointers, so a link must be removed
 * before it is destroyed. Contact events are handed out last, when hooks can read the poses of the
 * step just finished.
 */
#include "platform/physics/world.hpp"

#include <algorithm>

#include <box2d/b2_world.h>

#include "platform/engine/engine.hpp"
#include "platform/physics/body_link.hpp"
#include "platform/physics/contact_events.hpp"
#include "platform/physics/convert.hpp"

namespace platform::physics {

World& World::of(engine::Engine& engine) {
    World& world = engine.service<World>();
    // A null engine_ marks the first call, so the system is registered once.
    if (!world.engine_) {
        world.engine_ = &engine;
        engine.add_system(world);
    }
    return world;
}

World::World()
    : contacts_(std::make_unique<ContactEvents>()), world_(std::make_unique<b2World>(to_box2d(default_gravity))) {
    world_->SetContactListener(contacts_.get());
}

World::~World() {
    if (engine_) engine_->remove_system(*this);
}

engine::Vec2 World::gravity() const { return from_box2d(world_->GetGravity()); }

void World::set_gravity(engine::Vec2 gravity) { world_->SetGravity(to_box2d(gravity)); }

void World::add(BodyLink& link) {
    links_.push_back(&link);
    // The type is read once, here; the link must have it set before it is added.
    if (link.type() == BodyType::dynamic) dynamic_links_.push_back(&link);
}

void World::remove(BodyLink& link) {
    std::erase(links_, &link);
    // Erasing a link that is not in the list does nothing, so the type needs no check.
    std::erase(dynamic_links_, &link);
}

void World::forget(const Collider& collider) { contacts_->forget(collider); }

void World::on_physics_step(engine::Engine&, float step) {
    // Bodies out of play (the pools' idle balls and coins) are passed over without a call.
    for (BodyLink* link : links_) {
        if (link->in_world()) link->before_step(step);
    }
    world_->Step(step, velocity_iterations, position_iterations);
    for (BodyLink* link : dynamic_links_) {
        if (link->in_world()) link->after_step();
    }
    // Kept after both loops, since a hook that opens or closes a body changes the lists they walk.
    contacts_->deliver();
}

}  // namespace platform::physics
