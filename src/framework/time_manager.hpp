#pragma once

namespace game_core {

/// The game's pause flag, the current mission's clock, and a frame time that is zero while
/// paused. Static: its values live for the whole run of the game (they survive screen loads).
/// Each property is a getter and a setter of the same name.
class TimeManager {
public:
    TimeManager() = delete;

    static bool isPaused();
    static void isPaused(bool value);

    static float previousTimeScale();
    static void previousTimeScale(float value);

    /// The engine's global time scale itself.
    static float timeScale();
    static void timeScale(float value);

    /// The mission clock, in seconds.
    static float time();
    static void time(float value);

    /// 0 while paused; otherwise the engine's last frame time (scaled by the time scale).
    static float deltaTime();

private:
    struct Values {
        bool _isPaused = false;
        float _previousTimeScale = 1.0f;
        float _time = 0.0f;
    };
    static Values& values();
};

}  // namespace game_core
