#pragma once

namespace platform::engine {

class Engine;

/// A part of the platform that takes its turn in the frame (input, physics world, renderer).
/// Systems are owned by whoever creates the engine and registered with `Engine::add_system`.
class System {
public:
    virtual ~System() = default;
    virtual void on_input(Engine&) {}                              ///< first, each frame
    virtual void on_physics_step(Engine&, float /*step*/) {}     ///< after the behaviours' step
    virtual void on_render(Engine&) {}                             ///< after routines; before on_gui
    virtual void on_present(Engine&) {}                            ///< after on_gui
};

}  // namespace platform::engine
