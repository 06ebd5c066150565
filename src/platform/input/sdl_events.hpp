#pragma once

#include <filesystem>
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
/// Closing the window asks the engine to quit. The gamepads start after the first frame is
/// shown (SDL's device scan is not what the player waits for), with the player's own mappings
/// file; pads already plugged in then arrive as "added" events.
class SdlEvents final : public engine::System {
public:
    SdlEvents(render::Renderer& renderer, std::filesystem::path gamepad_mappings);
    ~SdlEvents() override;
    void on_input(engine::Engine& engine) override;
    void on_present(engine::Engine& engine) override;

    bool gamepads_started() const { return gamepads_ != nullptr; }

private:
    render::Renderer& renderer_;
    std::filesystem::path gamepad_mappings_;
    bool text_on_ = false;
    bool presented_ = false;
    std::unique_ptr<Gamepads> gamepads_;
};

}  // namespace platform::input
