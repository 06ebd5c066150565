#pragma once

#include <any>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/engine/component.hpp"
#include "platform/engine/math.hpp"
#include "platform/engine/routine.hpp"
#include "platform/engine/routine_runner.hpp"

namespace platform::engine {

/// A pointer (mouse or touch) as the pointer hooks receive it.
struct PointerEvent {
    Vec2 screen;       ///< canvas pixels, y down from the top
    Vec3 world;        ///< the same point in world units
    int pointer = 0;   ///< 0 for the mouse, else the touch's id + 1
};

/// A game behaviour: a component with the frame hooks. Each frame the engine calls, on the
/// behaviours of active objects in hierarchy order: on_start (before a behaviour's first
/// frame), on_physics_step (every fixed step), on_frame, then resumes routines, draws,
/// calls on_gui, and resumes end-of-frame routines.
class Behaviour : public Component {
public:
    virtual void on_start() {}
    virtual void on_frame() {}
    virtual void on_physics_step() {}
    virtual void on_gui() {}

    virtual void on_trigger_enter(Object& /*other*/) {}
    virtual void on_trigger_exit(Object& /*other*/) {}
    virtual void on_collision_enter(Object& /*other*/) {}

    virtual void on_pointer_down(const PointerEvent&) {}
    virtual void on_pointer_up_as_button(const PointerEvent&) {}  ///< released over the object it went down on
    virtual void on_pointer_drag(const PointerEvent&) {}
    virtual void on_pointer_enter(const PointerEvent&) {}
    virtual void on_pointer_exit(const PointerEvent&) {}
    virtual void on_pointer_over(const PointerEvent&) {}

    /// A message sent to this behaviour's object by name; most behaviours ignore messages.
    virtual void on_message(std::string_view /*message*/, const std::any& /*argument*/) {}

    /// Starts a routine owned by this behaviour's object: the body runs at once up to its first
    /// wait. Ends when the object is deactivated or destroyed, or its screen unloads. Returns 0
    /// (and starts nothing) when the object is not active.
    RoutineRunner::Id start_routine(Routine routine);
    void stop_routine(RoutineRunner::Id id);
    void stop_all_routines();

    bool started() const { return started_; }

    /// The frame hooks a behaviour type overrides, so that the frame loop calls only those.
    enum Hook : std::uint8_t { physics_step_hook = 1, frame_hook = 2, gui_hook = 4, every_hook = 7 };
    /// The hooks T overrides; one it declares out of reach here (private or protected) counts.
    template <typename T>
    static constexpr std::uint8_t hooks_of() {
        std::uint8_t hooks = 0;
        if (!requires { requires std::is_same_v<decltype(&T::on_physics_step), void (Behaviour::*)()>; }) hooks |= physics_step_hook;
        if (!requires { requires std::is_same_v<decltype(&T::on_frame), void (Behaviour::*)()>; }) hooks |= frame_hook;
        if (!requires { requires std::is_same_v<decltype(&T::on_gui), void (Behaviour::*)()>; }) hooks |= gui_hook;
        return hooks;
    }
    bool has_hook(Hook hook) const { return (hooks_ & hook) != 0; }

private:
    friend class Engine;
    friend class Object;
    bool started_ = false;
    std::uint8_t hooks_ = every_hook;  ///< set by `Object::add` from the behaviour's type
};

}  // namespace platform::engine
