#pragma once

#include "platform/engine/engine.hpp"

namespace game_core {

/// The game's pause flag, the current mission's clock, and a frame time that is zero while
/// paused. Static: its values live for the whole run of the game (they survive screen loads).
/// Each property is a getter and a setter of the same name; the getters, read every frame by
/// the match and the music switch, are inline.
class TimeManager {
public:
    TimeManager() = delete;

    static bool isPaused() { return values()._isPaused; }
    static void isPaused(bool value);

    static float previousTimeScale();
    static void previousTimeScale(float value);

    /// The engine's global time scale itself.
    static float timeScale() { return platform::engine::Engine::current().time_scale(); }
    static void timeScale(float value);

    /// The mission clock, in seconds.
    static float time() { return values()._time; }
    static void time(float value);

    /// 0 while paused; otherwise the engine's last frame time (scaled by the time scale).
    static float deltaTime() {
        platform::engine::Engine& engine = platform::engine::Engine::current();
        return engine.service<Values>()._isPaused ? 0.0f : engine.time().delta;
    }

private:
    struct Values {
        bool _isPaused = false;
        float _previousTimeScale = 1.0f;
        float _time = 0.0f;
    };
    static Values& values() { return platform::engine::Engine::current().service<Values>(); }
};

}  // namespace game_core
