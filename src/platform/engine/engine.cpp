#include "platform/engine/engine.hpp"

#include <algorithm>
#include <atomic>
#include <cassert>

#include "platform/log/log.hpp"

namespace platform::engine {
namespace {

Engine* g_current = nullptr;

// Physics catches up at most this much game time per frame, so a long stall does not
// turn into a burst of steps.
constexpr double max_physics_catch_up = 0.25;

/// Visits every active object under `node` in hierarchy order (an object, then its children).
template <typename Visit>
void for_each_active(const Object& node, Visit&& visit) {
    for (const auto& child : node.children()) {
        if (!child->active()) continue;
        visit(*child);
        for_each_active(*child, visit);
    }
}

}  // namespace

Engine::Engine(store::Store& store, std::uint32_t seed)
    : store_(&store), random_(seed), persistent_(std::make_unique<Screen>("persistent", *this)), previous_(g_current) {
    persistent_->go_live();
    g_current = this;
}

Engine::~Engine() {
    if (current_) current_->shut_down();
    persistent_->shut_down();
    current_.reset();
    persistent_.reset();
    services_.clear();
    if (g_current == this) g_current = previous_;
}

Engine& Engine::current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::has_current() { return g_current != nullptr; }

std::size_t Engine::next_service_slot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::size_t Engine::next_component_list_slot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

// --- screens ---------------------------------------------------------------------------------

void Engine::register_screen(std::string name, ScreenBuilder builder, Layouts layouts) {
    builders_.push_back({std::move(name), std::move(builder), layouts});
}

Orientation Engine::orientation_for(std::string_view screen_name) const {
    const int index = builder_index(screen_name);
    const bool both = index >= 0 && builders_[static_cast<std::size_t>(index)].layouts == Layouts::portrait_and_landscape;
    return both ? orientation_ : Orientation::portrait;
}

std::unique_ptr<Screen> Engine::build_laid_out(std::string_view name, Orientation orientation) {
    const int index = builder_index(name);
    if (index < 0) return nullptr;
    const Random draws = random_;
    auto screen = build(index, orientation);
    random_ = draws;
    return screen;
}

int Engine::builder_index(std::string_view name) const {
    for (std::size_t i = 0; i < builders_.size(); ++i) {
        if (builders_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

bool Engine::load_screen(std::string_view name) {
    const int index = builder_index(name);
    if (index < 0) {
        log::error("Screen \"{}\" is not in the build", name);
        return false;
    }
    pending_load_ = index;
    return true;
}

bool Engine::load_screen(int index) {
    if (index < 0 || index >= screen_count()) {
        log::error("Screen number {} is not in the build", index);
        return false;
    }
    pending_load_ = index;
    return true;
}

std::shared_ptr<ScreenLoad> Engine::load_screen_async(std::string_view name) {
    if (builder_index(name) < 0) {
        log::error("Screen \"{}\" is not in the build", name);
        return nullptr;
    }
    auto load = std::make_shared<ScreenLoad>();
    load->name_ = std::string(name);
    load->requested_frame_ = time_.frame;
    async_loads_.push_back(load);
    return load;
}

std::unique_ptr<Screen> Engine::build(int index, Orientation orientation) {
    const ScreenEntry& entry = builders_[static_cast<std::size_t>(index)];
    auto screen = std::make_unique<Screen>(entry.name, *this);
    screen->orientation_ = orientation;
    screen->layouts_ = entry.layouts;
    entry.builder(*screen);
    return screen;
}

void Engine::replace_screen(std::unique_ptr<Screen> next) {
    if (current_) current_->shut_down();
    // Objects of the old screen waiting to be destroyed go with it.
    std::erase_if(doomed_, [this](Object* o) { return &o->screen() == current_.get(); });
    current_ = std::move(next);
    tree_changed();
    current_->go_live();
}

void Engine::apply_pending_loads() {
    if (pending_load_ < 0) return;
    const int index = std::exchange(pending_load_, -1);
    replace_screen(build(index));
}

void Engine::advance_async_loads() {
    // A background load is built in a later frame than the one that asked for it, then waits
    // at 0.9 until its activation is allowed.
    for (auto& load : async_loads_) {
        if (!load->screen_ && time_.frame > load->requested_frame_) {
            load->screen_ = build(builder_index(load->name_));
            load->progress_ = 0.9f;
        }
        if (load->screen_ && load->allow_activation) {
            replace_screen(std::move(load->screen_));
            load->progress_ = 1.0f;
            load->done_ = true;
        }
    }
    std::erase_if(async_loads_, [](const auto& load) { return load->done_; });
}

// --- objects ---------------------------------------------------------------------------------

Object* Engine::find(std::string_view name) const {
    if (current_) {
        if (Object* o = current_->find(name)) return o;
    }
    return persistent_->find(name);
}

Object* Engine::find_any(std::string_view name) const {
    if (current_) {
        if (Object* o = current_->find_any(name)) return o;
    }
    return persistent_->find_any(name);
}

std::vector<Object*> Engine::find_all_with_tag(std::string_view tag) const {
    std::vector<Object*> objects;
    collect_objects(objects);
    std::erase_if(objects, [tag](Object* o) { return o->tag() != tag; });
    return objects;
}

Object& Engine::instantiate(const Template& from, Object* parent) {
    return instantiate(from, from.placement.position, from.placement.rotation, parent);
}

Object& Engine::instantiate(const Template& from, Vec3 position, float rotation, Object* parent) {
    Screen& screen = parent ? parent->screen() : (current_ ? *current_ : *persistent_);
    Object& owner = parent ? *parent : screen.root();
    // Built detached, so its hooks run once it is complete and attached.
    auto copy = std::make_unique<Object>(from.name + "(Clone)", screen);
    copy->placement = from.placement;
    copy->placement.position = position;
    copy->placement.rotation = rotation;
    if (from.build) from.build(*copy);
    Object& ref = *copy;
    ref.refresh_active(owner.active());  // still detached: flags only, no hooks
    ref.parent_ = &owner;
    owner.children_.push_back(std::move(copy));
    tree_changed();
    if (ref.live()) ref.wake();
    return ref;
}

bool Engine::send_message(std::string_view object_name, std::string_view message, const std::any& argument) {
    Object* target = find(object_name);
    if (!target) return false;
    target->send_message(message, argument);
    return true;
}

const std::vector<Object*>& Engine::active_objects() const {
    refresh_lists();
    return listed_objects_;
}

// --- frame loop ------------------------------------------------------------------------------

void Engine::run_starts() {
    // A behaviour is added, or its object shown, only with a change of the tree: a listing
    // whose behaviours have all started has nothing left to start.
    if (started_listing_ == scratch_listing_) return;
    bool all_started = true;
    for (Behaviour* b : behaviour_scratch_.all) {
        if (b->started_) continue;
        if (!b->object().active()) {
            all_started = false;
            continue;
        }
        b->started_ = true;
        b->on_start();
    }
    if (all_started) started_listing_ = scratch_listing_;
}

void Engine::BehaviourLists::clear() {
    all.clear();
    physics_step.clear();
    frame.clear();
    gui.clear();
}

void Engine::BehaviourLists::add(const Object& o) {
    for (Behaviour* b : o.behaviours()) {
        all.push_back(b);
        if (b->has_hook(Behaviour::physics_step_hook)) physics_step.push_back(b);
        if (b->has_hook(Behaviour::frame_hook)) frame.push_back(b);
        if (b->has_hook(Behaviour::gui_hook)) gui.push_back(b);
    }
}

void Engine::subtree_toggled(Object& object) {
    // Only one toggle of a running screen's object on lists otherwise up to date can be put right
    // in place; anything more (another toggle, a hook that changes the tree) draws the lists up
    // again. An object of a screen built aside may be gone before the lists are next read.
    const bool alone = listed_version_ == tree_version_ && object.live();
    tree_changed();
    toggled_ = alone ? &object : nullptr;
    toggled_version_ = tree_version_;
}

bool Engine::listed(const Object& object) const {
    return object.ranked_in_ == listing_ && object.rank_ < listed_objects_.size() && listed_objects_[object.rank_] == &object;
}

const Object* Engine::next_after_subtree(const Object& object) const {
    // The next active object in hierarchy order outside the subtree: a later active sibling of
    // the object or of one of its ancestors; past the current screen, the persistent root's.
    const Object* node = &object;
    for (const Object* parent = node->parent(); parent; node = parent, parent = parent->parent()) {
        const auto& siblings = parent->children();
        auto it = std::find_if(siblings.begin(), siblings.end(), [node](const auto& c) { return c.get() == node; });
        for (++it; it != siblings.end(); ++it) {
            if ((*it)->active()) return it->get();
        }
    }
    if (current_ && node == &current_->root()) {
        for (const auto& top : persistent_->root().children()) {
            if (top->active()) return top.get();
        }
    }
    return nullptr;
}

namespace {
/// Where the entries of objects ranked from `rank` on begin in a list kept in hierarchy order.
auto from_rank(std::vector<Behaviour*>& list, std::size_t rank) {
    return std::lower_bound(list.begin(), list.end(), rank, [](const Behaviour* b, std::size_t r) { return b->object().hierarchy_rank() < r; });
}
}  // namespace

bool Engine::relist_toggled(Object& object) const {
    auto lists = {&BehaviourLists::all, &BehaviourLists::physics_step, &BehaviourLists::frame, &BehaviourLists::gui};
    const Object* parent = object.parent();
    if (!parent) return false;
    const bool under_root = (current_ && parent == &current_->root()) || parent == &persistent_->root();
    if (!object.active()) {
        // Turned off: its subtree is the run of listed objects from it that descend from it.
        if (!listed(object)) return false;
        const std::size_t first = object.rank_;
        std::size_t end = first + 1;
        auto descends = [&object](const Object* o) {
            for (const Object* p = o->parent(); p; p = p->parent()) {
                if (p == &object) return true;
            }
            return false;
        };
        while (end < listed_objects_.size() && descends(listed_objects_[end])) ++end;
        for (auto list : lists) {
            auto& behaviours = listed_behaviours_.*list;
            behaviours.erase(from_rank(behaviours, first), from_rank(behaviours, end));
        }
        listed_objects_.erase(listed_objects_.begin() + static_cast<std::ptrdiff_t>(first), listed_objects_.begin() + static_cast<std::ptrdiff_t>(end));
        return true;
    }
    // Turned on: its active subtree goes in before the next listed object after it.
    if (listed(object) || !(under_root || (parent->active() && listed(*parent)))) return false;
    const Object* next = next_after_subtree(object);
    if (next && !listed(*next)) return false;
    const std::size_t at = next ? next->rank_ : listed_objects_.size();
    std::vector<Object*>& objects = relisted_objects_;
    BehaviourLists& behaviours = relisted_behaviours_;
    objects.assign(1, &object);
    behaviours.clear();
    behaviours.add(object);
    for_each_active(object, [&](Object& o) {
        objects.push_back(&o);
        behaviours.add(o);
    });
    for (auto list : lists) {
        auto& into = listed_behaviours_.*list;
        const auto& added = behaviours.*list;
        into.insert(from_rank(into, at), added.begin(), added.end());
    }
    listed_objects_.insert(listed_objects_.begin() + static_cast<std::ptrdiff_t>(at), objects.begin(), objects.end());
    return true;
}

void Engine::refresh_lists() const {
    if (listed_version_ == tree_version_) return;
    Object* toggled = std::exchange(toggled_, nullptr);
    if (!toggled || toggled_version_ != tree_version_ || !relist_toggled(*toggled)) {
        listed_objects_.clear();
        listed_behaviours_.clear();
        auto add = [this](Object& o) {
            listed_objects_.push_back(&o);
            listed_behaviours_.add(o);
        };
        if (current_) for_each_active(current_->root(), add);
        for_each_active(persistent_->root(), add);
    }
    ++listing_;
    for (std::size_t i = 0; i < listed_objects_.size(); ++i) {
        listed_objects_[i]->rank_ = i;
        listed_objects_[i]->ranked_in_ = listing_;
    }
    listed_version_ = tree_version_;
}

void Engine::collect_frame() {
    refresh_lists();
    if (scratch_listing_ == listing_) return;  // the copy is still that listing
    object_scratch_ = listed_objects_;
    behaviour_scratch_ = listed_behaviours_;
    scratch_listing_ = listing_;
}

void Engine::track_routines(Object& object) {
    if (object.routines_tracked_) return;
    object.routines_tracked_ = true;
    routine_objects_.push_back(&object);
    routine_order_listing_ = 0;
}

void Engine::forget_routines(Object& object) {
    object.routines_tracked_ = false;
    std::erase(routine_objects_, &object);
    routine_order_listing_ = 0;
}

void Engine::resume_routines(RoutineRunner::Pass pass) {
    if (routine_objects_.empty()) return;
    time_.in_end_of_frame = pass == RoutineRunner::Pass::end_of_frame;
    // The objects of this part of the frame's list that hold routines, in hierarchy order:
    // objects made or shown since the list was copied wait for the next part, as their hooks do.
    if (listing_ == scratch_listing_) {
        // The order is drawn up again only when the objects holding routines or the listing change.
        if (routine_order_listing_ != scratch_listing_) {
            routine_order_.clear();
            for (Object* o : routine_objects_) {
                if (o->ranked_in_ == scratch_listing_) routine_order_.push_back(o);
            }
            std::sort(routine_order_.begin(), routine_order_.end(), [](const Object* a, const Object* b) { return a->rank_ < b->rank_; });
            routine_order_listing_ = scratch_listing_;
        }
        // A routine started meanwhile on another object waits for the next pass (its wait is
        // stamped with this frame); it only marks the order to be drawn up again.
        for (Object* o : routine_order_) {
            if (o->active()) o->routines().resume(pass, time_);
        }
    } else {
        // The list was drawn up again since the copy (someone read it after a change): the
        // ranks are of the new one, so go through the copy itself.
        for (Object* o : object_scratch_) {
            if (o->routines_tracked_ && o->active()) o->routines().resume(pass, time_);
        }
    }
    time_.in_end_of_frame = false;
    const auto idle = std::erase_if(routine_objects_, [](Object* o) {
        if (!o->routines().empty()) return false;
        o->routines_tracked_ = false;
        return true;
    });
    if (idle > 0) routine_order_listing_ = 0;
}

void Engine::destroy_doomed() {
    if (doomed_.empty()) return;
    std::vector<Object*> doomed = std::move(doomed_);
    doomed_.clear();
    // An object whose ancestor is also doomed goes with that ancestor.
    auto has_doomed_ancestor = [&](Object* o) {
        for (Object* p = o->parent(); p; p = p->parent()) {
            if (std::find(doomed.begin(), doomed.end(), p) != doomed.end()) return true;
        }
        return false;
    };
    std::vector<Object*> tops;
    for (Object* o : doomed) {
        if (!has_doomed_ancestor(o)) tops.push_back(o);
    }
    for (Object* o : tops) {
        o->run_destroy_hooks();
        o->detach_from_parent();  // frees it
    }
}

template <typename Call>
void Engine::for_each_system(Call&& call) {
    // By index: a system may register another one (the physics world, on the first body).
    for (std::size_t i = 0; i < systems_.size(); ++i) call(*systems_[i]);
}

void Engine::frame(double real_seconds) {
    if (real_seconds < 0.0) real_seconds = 0.0;
    ++time_.frame;
    time_.unscaled_delta = static_cast<float>(real_seconds);
    time_.delta = static_cast<float>(real_seconds * time_.time_scale);
    time_.game_time += time_.delta;
    time_.real_time += real_seconds;

    for_each_system([&](System& s) { s.on_input(*this); });

    // The kept lists, copied before the update and again before drawing: objects made or shown
    // during the update take part from the drawing on (and start on the next frame).
    collect_frame();
    run_starts();

    physics_accumulator_ = std::min(physics_accumulator_ + time_.delta, max_physics_catch_up);
    while (physics_accumulator_ + 1e-9 >= Time::fixed_step) {
        physics_accumulator_ -= Time::fixed_step;
        for (Behaviour* b : behaviour_scratch_.physics_step) {
            if (b->started_ && b->object().active()) b->on_physics_step();
        }
        for_each_system([&](System& s) { s.on_physics_step(*this, Time::fixed_step); });
    }

    for (Behaviour* b : behaviour_scratch_.frame) {
        if (b->started_ && b->object().active()) b->on_frame();
    }
    resume_routines(RoutineRunner::Pass::frame);

    collect_frame();
    for_each_system([&](System& s) { s.on_render(*this); });
    for (Behaviour* b : behaviour_scratch_.gui) {
        if (b->object().active()) b->on_gui();
    }
    for_each_system([&](System& s) { s.on_present(*this); });
    resume_routines(RoutineRunner::Pass::end_of_frame);

    destroy_doomed();
    apply_pending_loads();
    advance_async_loads();
}

}  // namespace platform::engine
