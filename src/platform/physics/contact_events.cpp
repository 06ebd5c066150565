/*
 * Records contacts while Box2D steps and turns them into behaviour hooks afterwards. The listener
 * callbacks just append to queue_; deliver() then plays the queue in order, offering each event to
 * both sides in turn. inside_ remembers which trigger enters were let through, one record per
 * direction, so that an exit can be matched to its enter. Both stores hold plain collider
 * pointers, so forget() must run before a collider's memory goes.
 */
#include "platform/physics/contact_events.hpp"

#include <algorithm>

#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/object.hpp"
#include "platform/physics/collider.hpp"

namespace platform::physics {
namespace {

// Relies on Collider::make_fixture() having stored the collider's address in the fixture.
Collider* collider_of(b2Fixture* fixture) { return reinterpret_cast<Collider*>(fixture->GetUserData().pointer); }

bool is_trigger_contact(const b2Contact* contact) {
    return contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
}

}  // namespace

void ContactEvents::BeginContact(b2Contact* contact) {
    queue(is_trigger_contact(contact) ? Kind::trigger_enter : Kind::collision_enter, contact);
}

void ContactEvents::EndContact(b2Contact* contact) {
    // The end of a solid contact is dropped, as there is no event kind for it.
    if (is_trigger_contact(contact)) queue(Kind::trigger_exit, contact);
}

void ContactEvents::queue(Kind kind, b2Contact* contact) {
    queue_.push_back({kind, collider_of(contact->GetFixtureA()), collider_of(contact->GetFixtureB())});
}

void ContactEvents::deliver() {
    // By index: a hook that takes a body out of the world queues its exits behind this one.
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const Event event = queue_[i];
        if (!event.a || !event.b) continue;  // forgotten
        deliver(event.kind, *event.a, *event.b);
        deliver(event.kind, *event.b, *event.a);
    }
    // Cleared in one go at the end, when events added by hooks have been visited too.
    queue_.clear();
}

// Suppose A's enter hook switches A off. A's record exists, but B's enter is then refused because
// A is inactive, so B gets no record. When the exit comes, A's record is erased without a hook
// call and B's exit finds no record and stops.
void ContactEvents::deliver(Kind kind, Collider& receiver, Collider& other) {
    engine::Object& self = receiver.object();
    engine::Object& them = other.object();
    if (kind == Kind::trigger_exit) {
        const auto record = std::find(inside_.begin(), inside_.end(), std::pair<const Collider*, const Collider*>{&receiver, &other});
        if (record == inside_.end()) return;
        // Erased even when the receiver is inactive, so that no stale record can match a later
        // exit.
        inside_.erase(record);
    } else {
        if (!self.active() || !them.active()) return;
        if (kind == Kind::trigger_enter) inside_.emplace_back(&receiver, &other);
    }
    // By index, each time checking the object: a hook may switch it off or add behaviours.
    const auto& behaviours = self.behaviours();
    for (std::size_t i = 0; i < behaviours.size() && self.active(); ++i) {
        switch (kind) {
            case Kind::trigger_enter: behaviours[i]->on_trigger_enter(them); break;
            case Kind::trigger_exit: behaviours[i]->on_trigger_exit(them); break;
            case Kind::collision_enter: behaviours[i]->on_collision_enter(them); break;
        }
    }
}

void ContactEvents::forget(const Collider& collider) {
    for (Event& event : queue_) {
        // Blanked and not erased, because deliver() may be walking the queue by index and removal
        // would shift the events under it.
        if (event.a == &collider || event.b == &collider) event.a = event.b = nullptr;
    }
    // A record left behind could match a later collider allocated at the same address.
    std::erase_if(inside_, [&](const auto& record) { return record.first == &collider || record.second == &collider; });
}

}  // namespace platform::physics
