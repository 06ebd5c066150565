#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/log/log.hpp"
#include "platform/store/store.hpp"
#include "platform/ui/interface.hpp"

namespace test_support {

/// The real engine, headless: a fixed frame step, an in-memory store, a captured log and a
/// seeded random source. Build a screen from `src/screens` or a small fixture, step frames or
/// seconds, act as the player (tap, move the pointer, press keys, type), and read labels,
/// the store and the log. Nothing is drawn: tests that need pictures add a renderer.
class Harness {
public:
    static constexpr double frame_seconds = 1.0 / 60.0;

    explicit Harness(std::uint32_t seed = 1);

    platform::log::Log log{{.to_stderr = false, .capture = true}};
    platform::store::MemoryBackend* backend;  ///< owned by the store
    platform::store::Store store;
    platform::input::InputSystem input_system;
    platform::ui::Interface interface;
    platform::engine::Engine engine;

    /// Registers a screen built by `build` under `name` and loads it at once.
    platform::engine::Screen& fixture(std::function<void(platform::engine::Screen&)> build, std::string name = "fixture");
    /// Loads a registered screen at once.
    platform::engine::Screen& load(std::string_view name);

    void frames(int count);
    /// Steps frames until this much game time has passed.
    void seconds(double game_seconds);

    platform::input::Input& input() { return engine.service<platform::input::Input>(); }
    /// The pointer goes down at the centre of the active object of that name, a frame runs,
    /// it comes up, another frame runs (a test failure when there is no such object).
    void tap(std::string_view name);
    /// Moves the pointer to a canvas point and runs a frame.
    void pointer(float x, float y);
    /// Presses a key (by SDL key name) and runs a frame.
    void key(std::string name, bool shift = false, bool ctrl = false);
    /// Types text and runs a frame.
    void type(std::string utf8);

    platform::engine::Object* find(std::string_view name) const { return engine.find(name); }
    /// The text label of the active object of that name (a test failure when there is none).
    std::string text(std::string_view name) const;
};

}  // namespace test_support
