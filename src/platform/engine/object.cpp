/*
 * Works out where objects sit in the world, keeps their tree, and runs component hooks as objects
 * wake, sleep, move or end. World placement composes each level under its parent, and setting a
 * world position undoes that composition. Activity changes go through refresh_active(), which
 * walks down the tree and wakes or sleeps live objects; awake_ and created_ record which hooks
 * have run. Changes to the tree are reported to the engine, which keeps lists drawn from it.
 */
#include "platform/engine/object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/screen.hpp"

namespace platform::engine {

Engine& Component::engine() const { return object_->engine(); }

Object::Object(std::string name, Screen& screen) : name_(std::move(name)), screen_(&screen) {}

Object::~Object() {
    // Stopping the routines destroys their coroutine frames, and the destructors of their locals
    // may still use this object's components and children, so this comes first.
    routines_.stop_all();
    if (routines_tracked_) engine().forget_routines(*this);
    children_.clear();
    ending_ = true;  // a component's end that looks up another finds only those still there
    // The kept pointers would outlive the components they name. With ending_ set, get() searches
    // afresh and keeps nothing.
    lookups_.clear();
    components_.clear();
}

Engine& Object::engine() const { return screen_->engine(); }

void Object::tree_changed() const { screen_->engine().tree_changed(); }

bool Object::live() const {
    // Only objects attached under their screen's root take part; a copy being built does not.
    const Object* top = this;
    while (top->parent_) top = top->parent_;
    return screen_->live() && top == &screen_->root();
}

// --- placement -------------------------------------------------------------------------------

namespace {
// Turns counter-clockwise about z and leaves z alone: {1, 0, 5} by 90 degrees gives about {0, 1,
// 5}.
Vec3 rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;  // most parents are not turned: skip the trigonometry
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

/// The local position that puts an object at a world position under a parent placed as given.
Vec3 local_position_under(const Placement& parent, Vec3 position) {
    // Undoes placed_under() in reverse order: position, then rotation, then scale. With a parent
    // at (10, 0), turned 90 degrees and scaled by 2, the world point (10, 4) gives the offset (0,
    // 4), turned back to (4, 0), then divided to (2, 0).
    const Vec3 offset = rotate(position - parent.position, -parent.rotation);
    const Vec3 s = parent.scale;
    // Most parents are not scaled: dividing by one is exact, so it is skipped.
    auto divide = [](float a, float b) { return b == 1.0f ? a : b == 0.0f ? 0.0f : a / b; };
    // An axis scaled to zero has no inverse, so its local coordinate becomes 0 instead of an
    // infinity or NaN.
    return {divide(offset.x, s.x), divide(offset.y, s.y), divide(offset.z, s.z)};
}
}  // namespace

Placement Object::world_placement_through_parents() const {
    // Each level composed under the one above it, as `world_placement` reads that one.
    return placed_under_either(parent_->world_placement());
}

Placement Object::placed_under(const Placement& parent) const {
    const Vec3 s = parent.scale;
    // Scale comes before rotation because it acts along the parent's own axes. Rotations simply
    // add up, since they all turn about the same axis.
    const Vec3 local{placement.position.x * s.x, placement.position.y * s.y, placement.position.z * s.z};
    return {parent.position + rotate(local, parent.rotation), parent.rotation + placement.rotation,
            {s.x * placement.scale.x, s.y * placement.scale.y, s.z * placement.scale.z}};
}

Vec3 Object::world_position() const { return world_placement().position; }

void Object::set_world_position(Vec3 position) {
    placement.position = parent_ ? local_position_under(parent_->world_placement(), position) : position;
}

Placement Object::place_in_world_through_parents(Vec3 position, float rotation) {
    if (!parent_) {
        placement.position = position;
        placement.rotation = rotation;
        return placement;
    }
    const Placement parent = parent_->world_placement();
    placement.position = local_position_under(parent, position);
    placement.rotation = rotation - parent.rotation;
    // Composed again from the parent rather than echoing the arguments, so the result includes
    // rounding and, on an axis of zero scale, the parent's coordinate instead of the one asked
    // for.
    return placed_under_either(parent);
}

float Object::world_rotation() const {
    return parent_ ? parent_->world_rotation() + placement.rotation : placement.rotation;
}

Vec3 Object::world_scale() const {
    if (!parent_) return placement.scale;
    const Vec3 p = parent_->world_scale();
    return {p.x * placement.scale.x, p.y * placement.scale.y, p.z * placement.scale.z};
}

// --- hierarchy -------------------------------------------------------------------------------

Object& Object::add_child(std::string name) {
    auto child = std::make_unique<Object>(std::move(name), *screen_);
    Object& ref = *child;
    ref.parent_ = this;
    // A new child has active_self_ set, so its combined flag equals its parent's. Its awake_ is
    // still false, so attach() runs no hooks on it until wake_self() has.
    ref.active_in_hierarchy_ = active_in_hierarchy_;
    children_.push_back(std::move(child));
    tree_changed();
    return ref;
}

Object* Object::child(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

std::unique_ptr<Object> Object::detach_from_parent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // Ownership must leave the vector before the erase, which would otherwise destroy this object.
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    tree_changed();
    return self;
}

void Object::set_screen(Screen& screen) {
    screen_ = &screen;
    for (auto& c : children_) c->set_screen(screen);
}

void Object::set_parent(Object& parent) {
    if (&parent == parent_) return;
    // Read before detaching: once detached, the object is the top of its own tree and live() no
    // longer finds the screen's root.
    const bool was_live = live();
    std::unique_ptr<Object> self = detach_from_parent();
    Object* me = self ? self.get() : this;
    if (!self) return;  // only attached objects can move
    parent.children_.push_back(std::move(self));
    me->parent_ = &parent;
    // The whole subtree must point at the new screen before live() is asked, as that compares the
    // top of the tree with the root of screen_.
    me->set_screen(*parent.screen_);
    me->tree_changed();
    const bool now_live = me->live();
    if (was_live && !now_live) me->sleep();
    me->refresh_active(parent.active_in_hierarchy_);
    // refresh_active() returns early when the flag has not changed, so an active object that
    // enters a running screen is woken here. Objects it has already woken are skipped through
    // awake_.
    if (now_live && !was_live && me->active_in_hierarchy_) me->wake();
}

// --- activation ------------------------------------------------------------------------------

void Object::set_active(bool active) {
    if (active_self_ == active) return;
    active_self_ = active;
    const bool parent_active = parent_ ? parent_->active_in_hierarchy_ : true;
    // Under an inactive parent only active_self_ changes; it takes effect when the parent is
    // switched on and refresh_active() comes down here.
    if ((parent_active && active_self_) == active_in_hierarchy_) return;
    // The engine hears of the subtree as a whole, before any of its hooks run.
    screen_->engine().subtree_toggled(*this);
    refresh_active(parent_active, true);
}

void Object::refresh_active(bool parent_active, bool told) {
    const bool now = parent_active && active_self_;
    // Descendants depend on the levels above only through this flag, so when it stays the same the
    // whole subtree can be skipped.
    if (now == active_in_hierarchy_) return;
    active_in_hierarchy_ = now;
    if (!told) tree_changed();
    const bool is_live = live();
    if (is_live && now) wake_self();
    if (is_live && !now) sleep_self();
    // Hooks may add children or switch this object again, so the loop goes by index and passes the
    // current flag rather than `now`.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->refresh_active(active_in_hierarchy_, told);
}

void Object::wake_self() {
    if (awake_) return;
    awake_ = true;
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        // on_create runs once in a component's life, as created_ survives sleeping; on_activate
        // runs again at each waking.
        if (!c.created_) {
            c.created_ = true;
            c.on_create();
        }
        if (!active_in_hierarchy_) return;  // a hook switched the object off again
        c.on_activate();
    }
}

void Object::sleep_self() {
    if (awake_) {
        awake_ = false;
        for (auto& c : components_) {
            // A waking cut short by a hook can leave later components not yet created, and those
            // get no deactivate hook.
            if (c->created_) c->on_deactivate();
        }
    }
    // Done after the hooks, so a routine started by on_deactivate is stopped too, and done even
    // when the object was not awake.
    routines_.stop_all();
}

void Object::wake() {
    if (!active_in_hierarchy_) return;
    wake_self();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->wake();
}

void Object::sleep() {
    sleep_self();
    for (auto& c : children_) c->sleep();
}

void Object::run_destroy_hooks() {
    // sleep() covers the whole subtree, so descendants are deactivated before the first destroy
    // hook here runs. Destroy hooks then go from parent to children.
    if (awake_) sleep();
    routines_.stop_all();
    for (auto& c : components_) {
        if (c->created_) c->on_destroy();
    }
    for (auto& c : children_) c->run_destroy_hooks();
}

// --- components ------------------------------------------------------------------------------

void Object::attach(std::unique_ptr<Component> component) {
    // Set before any hook runs, because the component reaches the engine through its object.
    component->object_ = this;
    Component& ref = *component;
    if (auto* behaviour = dynamic_cast<Behaviour*>(&ref)) behaviours_.push_back(behaviour);
    components_.push_back(std::move(component));
    lookups_.clear();  // a type that had none may have one now
    tree_changed();
    if (awake_ && live()) {
        ref.created_ = true;
        ref.on_create();
        // on_create may have switched the object off, so the flag is read only now.
        if (active_in_hierarchy_) ref.on_activate();
    }
}

// --- life ------------------------------------------------------------------------------------

void Object::keep_across_loads() {
    Screen& persistent = engine().persistent();
    if (screen_ == &persistent) return;
    // The local placement is kept, so the object shifts in the world if its old parent and the
    // persistent root are placed differently.
    set_parent(persistent.root());
}

void Object::destroy() {
    // Repeated calls schedule the object only once.
    if (destroying_) return;
    destroying_ = true;
    engine().schedule_destroy(*this);
}

void Object::send_message(std::string_view message, const std::any& argument) {
    // The size is read on each turn, so a behaviour added by a handler receives the message as
    // well.
    for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->on_message(message, argument);
}

}  // namespace platform::engine
