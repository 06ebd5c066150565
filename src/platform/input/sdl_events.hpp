#pragma once

#include <memory>

#include "platform/engine/system.hpp"

namespace platform::render {
class Renderer;
}

namespace platform::input {

class Gamepads;

/// Reads SDL's events each frame (before `InputSystem`) and queues them as the game's input:
/// the mouse and fingers in canvas pixels through the renderer's letterbox, keys by SDL key
/// name (down and up), typed text while a field wants it, the window's focus, and the gamepads.
/// Closing the window asks the engine to quit.
class SdlEvents final : public engine::System {
public:
    explicit SdlEvents(render::Renderer& renderer);
    ~SdlEvents() override;
    void on_input(engine::Engine& engine) override;

private:
    render::Renderer& renderer_;
    bool text_on_ = false;
    std::unique_ptr<Gamepads> gamepads_;
};

}  // namespace platform::input
