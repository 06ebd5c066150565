#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/routine_runner.hpp"

namespace platform::engine {

class Behaviour;
class Screen;

/// Where an object sits relative to its parent: position in world units, rotation in degrees
/// about the view axis (counter-clockwise), and scale.
struct Placement {
    Vec3 position{};
    float rotation = 0.0f;
    Vec3 scale{1.0f, 1.0f, 1.0f};
};

/// A scene object: a named node of a screen's tree with a placement, a tag, an active flag,
/// components and children. It owns its components and its children.
class Object {
public:
    Object(std::string name, Screen& screen);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    // --- placement -----------------------------------------------------------------------
    Placement placement;  ///< local, relative to the parent
    Vec3 world_position() const;
    void set_world_position(Vec3 position);
    float world_rotation() const;
    Vec3 world_scale() const;
    /// Position, rotation and scale in the world at once, in one walk up the parents.
    Placement world_placement() const {
        // Most objects sit at the top of their screen, under an unturned root: no call for them.
        if (!parent_) return placement;
        const Object* grandparent = parent_->parent_;
        if (!grandparent && parent_->placement.rotation == 0.0f) return placed_under_unturned(parent_->placement);
        // The next most common: one level down, under an unturned parent and root.
        if (grandparent && !grandparent->parent_ && grandparent->placement.rotation == 0.0f && parent_->placement.rotation == 0.0f) {
            return placed_under_unturned(parent_->placed_under_unturned(grandparent->placement));
        }
        return world_placement_through_parents();
    }
    /// Puts the object at a world position and rotation in one walk up the parents, and gives
    /// its world placement as `world_placement` now reads it.
    Placement place_in_world(Vec3 position, float rotation) {
        // Most bodies sit right under their screen's root, which is neither turned nor scaled:
        // nothing to undo, and no call for them.
        if (parent_ && !parent_->parent_ && parent_->placement.rotation == 0.0f && parent_->placement.scale == Vec3{1.0f, 1.0f, 1.0f}) {
            placement.position = position - parent_->placement.position;
            placement.rotation = rotation - parent_->placement.rotation;
            return placed_under_unturned(parent_->placement);
        }
        return place_in_world_through_parents(position, rotation);
    }

    // --- hierarchy -----------------------------------------------------------------------
    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// Adds a new child, active, at the parent's origin.
    Object& add_child(std::string name);
    /// A direct child by name, active or not.
    Object* child(std::string_view name) const;
    /// Moves this object under another parent (in any screen, or the persistent root),
    /// keeping its local placement.
    void set_parent(Object& parent);

    // --- activation ----------------------------------------------------------------------
    bool active_self() const { return active_self_; }
    /// Active and every ancestor active.
    bool active() const { return active_in_hierarchy_; }
    void set_active(bool active);

    // --- components ----------------------------------------------------------------------
    template <typename T, typename... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "add<T>: T must derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        if constexpr (std::is_base_of_v<Behaviour, T>) static_cast<Behaviour&>(ref).hooks_ = Behaviour::hooks_of<T>();
        attach(std::move(component));
        return ref;
    }
    /// The first component that is a T, or null. Each type's answer is kept until a component
    /// is added: the per-frame walks ask every object for the same few types, and a failed
    /// `dynamic_cast` compares type names letter by letter.
    template <typename T>
    T* get() const {
        const void* key = &lookup_key<T>;
        for (const Lookup& kept : lookups_) {
            if (kept.type == key) return static_cast<T*>(kept.found);
        }
        T* found = nullptr;
        for (const auto& c : components_) {
            if ((found = dynamic_cast<T*>(c.get()))) break;
        }
        if (!ending_) lookups_.push_back({key, found});
        return found;
    }
    template <typename T>
    std::vector<T*> get_all() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    /// The first component of that type on this object or its descendants, active or not.
    template <typename T>
    T* get_in_children() const {
        if (T* t = get<T>()) return t;
        for (const auto& c : children_) {
            if (T* t = c->get_in_children<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    // --- life ----------------------------------------------------------------------------
    Screen& screen() const { return *screen_; }
    Engine& engine() const;
    /// True once the object's screen is running (its hooks are being called).
    bool live() const;
    /// Keeps this object (and its children) alive across screen loads.
    void keep_across_loads();
    /// Destroys the object and its children at the end of the frame.
    void destroy();
    bool destroying() const { return destroying_; }

    /// Delivers a message to every behaviour of this object at once.
    void send_message(std::string_view message, const std::any& argument = {});

    RoutineRunner& routines() { return routines_; }

    /// Its place in the engine's list of active objects as last drawn up (hierarchy order), for
    /// sorting things gathered from that list; meaningless for an object not in it.
    std::size_t hierarchy_rank() const { return rank_; }

private:
    friend class Engine;
    friend class Screen;

    void attach(std::unique_ptr<Component> component);
    /// Its world placement under a parent placed in the world as given.
    Placement placed_under(const Placement& parent) const;
    /// The same for a parent that is not turned, without the rotation.
    Placement placed_under_unturned(const Placement& parent) const {
        const Vec3 s = parent.scale;
        const Vec3 local{placement.position.x * s.x, placement.position.y * s.y, placement.position.z * s.z};
        return {parent.position + local, parent.rotation + placement.rotation,
                {s.x * placement.scale.x, s.y * placement.scale.y, s.z * placement.scale.z}};
    }
    /// The one of the two that fits the parent: the same result, without a call for most.
    Placement placed_under_either(const Placement& parent) const {
        return parent.rotation == 0.0f ? placed_under_unturned(parent) : placed_under(parent);
    }
    Placement world_placement_through_parents() const;
    Placement place_in_world_through_parents(Vec3 position, float rotation);
    std::unique_ptr<Object> detach_from_parent();
    void set_screen(Screen& screen);
    /// Sets the active flags of the subtree from the parent's; `told`: the engine has already
    /// heard of this change to its tree.
    void refresh_active(bool parent_active, bool told = false);
    /// Runs create/activate hooks on a live object that just became active (or went live).
    void wake();  ///< the whole active subtree
    void sleep();
    void wake_self();
    void sleep_self();
    void run_destroy_hooks();
    /// Tells the engine that the tree it keeps lists of has changed.
    void tree_changed() const;

    std::string name_;
    std::string tag_;
    Screen* screen_;
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    /// get<T>()'s answers since the last component was added, by type.
    struct Lookup {
        const void* type;
        void* found;
    };
    mutable std::vector<Lookup> lookups_;
    bool ending_ = false;  ///< its components are being destroyed: nothing is kept
    /// One address per component type asked for: its key among the lookups.
    template <typename T>
    static constexpr char lookup_key = 0;
    std::vector<Behaviour*> behaviours_;
    RoutineRunner routines_;
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    bool awake_ = false;  ///< activate hooks have run for the current active period
    bool destroying_ = false;
    bool routines_tracked_ = false;  ///< in the engine's list of objects holding routines
    std::size_t rank_ = 0;           ///< see hierarchy_rank()
    std::uint64_t ranked_in_ = 0;    ///< the engine's listing that gave it rank_
};

}  // namespace platform::engine
