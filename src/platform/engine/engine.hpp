#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/behaviour.hpp"
#include "platform/engine/canvas.hpp"
#include "platform/engine/object.hpp"
#include "platform/engine/random.hpp"
#include "platform/engine/screen.hpp"
#include "platform/engine/system.hpp"
#include "platform/engine/time.hpp"

namespace platform::store {
class Store;
}

namespace platform::engine {

/// A screen being loaded in the background. Its progress stops at 0.9 while activation is
/// held back; it is done once the screen has replaced the current one.
class ScreenLoad final : public Operation {
public:
    bool done() const override { return done_; }
    float progress() const { return progress_; }
    bool allow_activation = true;
    const std::string& name() const { return name_; }

private:
    friend class Engine;
    std::string name_;
    std::uint64_t requested_frame_ = 0;
    std::unique_ptr<Screen> screen_;
    float progress_ = 0.0f;
    bool done_ = false;
};

/// The running game: screens, the persistent root, time, randomness, the frame loop and the
/// static services' state. Exactly one engine is current at a time (the app's, or a test's).
class Engine {
public:
    using ScreenBuilder = std::function<void(Screen&)>;

    Engine(store::Store& store, std::uint32_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The current engine; the static game services reach the running game through it.
    static Engine& current();
    static bool has_current();

    store::Store& store() const { return *store_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    float time_scale() const { return time_.time_scale; }
    void set_time_scale(float scale) { time_.time_scale = scale < 0.0f ? 0.0f : scale; }
    Random& random() { return random_; }

    // --- screens -------------------------------------------------------------------------
    /// Adds a screen to the build; its build index is the order of registration. A screen whose
    /// builder lays it out for either canvas says so by `layouts`.
    void register_screen(std::string name, ScreenBuilder builder, Layouts layouts = Layouts::portrait);
    int screen_count() const { return static_cast<int>(builders_.size()); }
    const std::string& screen_name(int index) const { return builders_.at(static_cast<std::size_t>(index)).name; }
    bool has_screen(std::string_view name) const { return builder_index(name) >= 0; }

    /// Replaces the current screen at the end of this frame. Refuses (logs, returns false) a
    /// name or index that is not in the build.
    bool load_screen(std::string_view name);
    bool load_screen(int index);
    /// Loads in the background: built over the following frames, activated once allowed.
    /// Null when the name is not in the build.
    std::shared_ptr<ScreenLoad> load_screen_async(std::string_view name);
    /// The background loads not yet done, oldest first (a loading screen shows their progress).
    const std::vector<std::shared_ptr<ScreenLoad>>& background_loads() const { return async_loads_; }
    /// Applies a pending load at once, outside the frame loop (tools and tests).
    void apply_pending_loads();

    /// A copy of the screen's tree laid out for `orientation`, never live: what a re-layout reads
    /// its rectangles from. The game's random draws are as if it had not been built.
    std::unique_ptr<Screen> build_laid_out(std::string_view name, Orientation orientation);

    // --- the canvas ----------------------------------------------------------------------
    /// The orientation the window asks for (its shape; `--landscape` headless). Screens built from
    /// now on take it when they lay out landscape; the interface lays the current one out again.
    void set_orientation(Orientation orientation) { orientation_ = orientation; }
    Orientation orientation() const { return orientation_; }
    /// The canvas a screen of the build lays out on now: landscape when asked for and the screen
    /// has a landscape layout.
    Orientation orientation_for(std::string_view screen_name) const;
    Orientation orientation_for(const Screen& screen) const {
        return screen.layouts() == Layouts::portrait_and_landscape ? orientation_ : Orientation::portrait;
    }
    /// The canvas size everything is laid out and drawn on now: the current screen's.
    Vec2 canvas_size() const { return engine::canvas_size(current_ ? current_->orientation() : orientation_); }

    Screen* screen() const { return current_.get(); }
    Screen& persistent() { return *persistent_; }
    const Screen& persistent() const { return *persistent_; }

    // --- objects -------------------------------------------------------------------------
    /// The first active object of that name: the current screen, then the persistent root.
    Object* find(std::string_view name) const;
    /// Like find, but inactive objects too (tools and scripts).
    Object* find_any(std::string_view name) const;
    std::vector<Object*> find_all_with_tag(std::string_view tag) const;

    /// A copy of the template, named after it with "(Clone)", at its default placement or the
    /// one given, under `parent` or at the top of the current screen.
    Object& instantiate(const Template& from, Object* parent = nullptr);
    Object& instantiate(const Template& from, Vec3 position, float rotation, Object* parent = nullptr);

    /// Sends a message to the active object of that name; false when there is none.
    bool send_message(std::string_view object_name, std::string_view message, const std::any& argument = {});

    // --- frame loop ----------------------------------------------------------------------
    /// Runs one frame that took `real_seconds` of real time.
    void frame(double real_seconds);
    /// Asks the app to close after this frame (the quit button, the script's `quit`).
    void request_quit() { quit_requested_ = true; }
    bool quit_requested() const { return quit_requested_; }
    void add_system(System& system) { systems_.push_back(&system); }
    void remove_system(System& system) { std::erase(systems_, &system); }
    /// Active objects in hierarchy order (the current screen, then the persistent root). The
    /// list is kept from frame to frame and drawn up again only after the tree has changed: an
    /// object added, moved, shown, hidden or destroyed, a component added, a screen loaded.
    /// Valid until the next change; copy it to keep it across hooks that may change the tree.
    const std::vector<Object*>& active_objects() const;
    void collect_objects(std::vector<Object*>& out) const { out = active_objects(); }
    /// The first component of type T of every active object that has one, in hierarchy order,
    /// kept like `active_objects` (the renderer's sprites and emitters, the open drop-downs).
    template <typename T>
    const std::vector<T*>& active_components() const {
        static const std::size_t index = next_component_list_slot();  // this type's slot, for every engine
        if (index >= component_lists_.size()) component_lists_.resize(index + 1);
        auto& slot = component_lists_[index];
        if (!slot) slot = std::make_shared<ComponentList<T>>();
        auto& list = *static_cast<ComponentList<T>*>(slot.get());
        const std::vector<Object*>& objects = active_objects();
        if (list.listing != listing_) {
            list.items.clear();
            for (Object* o : objects) {
                if (T* t = o->get<T>()) list.items.push_back(t);
            }
            list.listing = listing_;
        }
        return list.items;
    }

    /// App-lifetime state of a static service, created on first use (given this engine when it
    /// takes one) and kept across screen loads until the engine ends.
    template <typename T>
    T& service() {
        static const std::size_t index = next_service_slot();  // this type's slot, for every engine
        // Looked up every frame by the game's static services: the found case stays small enough
        // to inline; the first use makes it out of line.
        if (index < services_.size()) {
            if (void* found = services_[index].get()) return *static_cast<T*>(found);
        }
        return make_service<T>(index);
    }

private:
    friend class Object;
    friend class Behaviour;
    /// A small number per service type, handed out on first use, so that a look-up is an index.
    static std::size_t next_service_slot();
    static std::size_t next_component_list_slot();
    template <typename T>
    [[gnu::noinline]] T& make_service(std::size_t index) {
        if (index >= services_.size()) services_.resize(index + 1);
        auto& slot = services_[index];
        if constexpr (std::is_constructible_v<T, Engine&>) {
            slot = std::make_shared<T>(*this);
        } else {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

    template <typename T>
    struct ComponentList {
        std::uint64_t listing = 0;  ///< the listing of active objects it was drawn from
        std::vector<T*> items;
    };

    struct ScreenEntry {
        std::string name;
        ScreenBuilder builder;
        Layouts layouts;
    };

    int builder_index(std::string_view name) const;
    std::unique_ptr<Screen> build(int index, Orientation orientation);
    std::unique_ptr<Screen> build(int index) { return build(index, orientation_for(builders_[static_cast<std::size_t>(index)].name)); }
    void replace_screen(std::unique_ptr<Screen> next);
    void schedule_destroy(Object& object) { doomed_.push_back(&object); }
    void destroy_doomed();
    void advance_async_loads();
    void run_starts();
    /// Something changed the tree of a running screen: the kept lists are drawn up again on next use.
    void tree_changed() { tree_version_++; }
    /// One object's subtree turned on or off: told before its hooks run, so that the kept lists
    /// can be put right in place when nothing else changed meanwhile.
    void subtree_toggled(Object& object);
    /// Draws up the active objects and their behaviours again when the tree has changed since.
    void refresh_lists() const;
    /// Puts the kept lists right for the toggled object's subtree alone, in hierarchy order;
    /// false (nothing changed) when they do not hold what that needs.
    bool relist_toggled(Object& object) const;
    /// In the kept lists as last drawn up.
    bool listed(const Object& object) const;
    /// The first active object after this one's subtree in hierarchy order; null at the end.
    const Object* next_after_subtree(const Object& object) const;
    /// Copies the kept lists for this part of the frame: hooks may change the tree meanwhile.
    void collect_frame();
    /// An object whose routines the routine passes resume, until it has none left.
    void track_routines(Object& object);
    void forget_routines(Object& object);
    void resume_routines(RoutineRunner::Pass pass);
    template <typename Call>
    void for_each_system(Call&& call);

    store::Store* store_;
    Time time_;
    Random random_;
    double physics_accumulator_ = 0.0;
    std::vector<ScreenEntry> builders_;
    std::unique_ptr<Screen> persistent_;
    std::unique_ptr<Screen> current_;
    int pending_load_ = -1;
    std::vector<std::shared_ptr<ScreenLoad>> async_loads_;
    std::vector<Object*> doomed_;
    std::vector<System*> systems_;
    std::uint64_t tree_version_ = 1;
    // The kept lists are a cache: drawn up on demand, also through a const engine.
    mutable std::uint64_t listed_version_ = 0;  ///< the tree version the kept lists were drawn up from
    mutable std::uint64_t listing_ = 0;         ///< counts the times the kept lists were drawn up
    mutable Object* toggled_ = nullptr;         ///< the one object turned on or off since, if that is all
    std::uint64_t toggled_version_ = 0;         ///< the tree version its toggle made
    /// Behaviours listed with their objects: all of them, and those with each frame hook.
    struct BehaviourLists {
        std::vector<Behaviour*> all, physics_step, frame, gui;
        void add(const Object& object);  ///< the object's own behaviours, at the end
        void clear();
    };
    mutable std::vector<Object*> listed_objects_;
    mutable BehaviourLists listed_behaviours_;
    mutable std::vector<Object*> relisted_objects_;     ///< a subtree turned on, as it goes in
    mutable BehaviourLists relisted_behaviours_;        ///< its behaviours, as they go in
    mutable std::vector<std::shared_ptr<void>> component_lists_;  ///< by component list slot
    BehaviourLists behaviour_scratch_;
    std::vector<Object*> object_scratch_;
    std::uint64_t scratch_listing_ = 0;     ///< the listing object_scratch_ was copied from
    std::uint64_t started_listing_ = 0;     ///< a listing whose behaviours have all started
    std::vector<Object*> routine_objects_;  ///< objects that hold routines, in no order
    std::vector<Object*> routine_order_;    ///< those of routine_order_listing_, in hierarchy order
    std::uint64_t routine_order_listing_ = 0;  ///< 0: to be drawn up again
    std::vector<std::shared_ptr<void>> services_;  ///< by service slot
    bool quit_requested_ = false;
    Orientation orientation_ = Orientation::portrait;
    Engine* previous_;
};

}  // namespace platform::engine
