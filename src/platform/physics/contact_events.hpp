#pragma once

#include <utility>
#include <vector>

#include <box2d/b2_world_callbacks.h>

namespace platform::physics {

class Collider;

/// Contacts as Box2D reports them, queued while the world steps (where nothing may change the
/// world) and delivered after it to the behaviours of both objects: trigger enter and exit when
/// either collider is a trigger area, collision enter when both are solid.
///
/// Delivery rules: an enter reaches an object only while both objects are active, so an
/// object taken out of play earlier in the same delivery sees nothing more; an exit reaches an
/// active object only after it was given the matching enter. Taking a body out of the world ends
/// its contacts, so the other side gets its exit; a collider that is destroyed takes its waiting
/// events with it.
class ContactEvents final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Delivers every queued event, and those queued while delivering, in order.
    void deliver();
    /// Drops the events and enter records of a collider that is going away.
    void forget(const Collider& collider);

private:
    enum class Kind { trigger_enter, trigger_exit, collision_enter };
    struct Event {
        Kind kind;
        Collider* a;
        Collider* b;
    };
    void queue(Kind kind, b2Contact* contact);
    void deliver(Kind kind, Collider& receiver, Collider& other);

    std::vector<Event> queue_;
    /// (receiver, other): trigger enters delivered whose exit is still to come.
    std::vector<std::pair<const Collider*, const Collider*>> inside_;
};

}  // namespace platform::physics
