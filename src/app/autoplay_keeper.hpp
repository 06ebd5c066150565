#pragma once

namespace platform::engine {
class Engine;
class Object;
}  // namespace platform::engine

namespace app {

/// The computer's keeper for autoplay: each frame it moves the pointer, as a finger would,
/// toward where the most dangerous ball (the one that reaches the keeper's line first) will
/// cross that line. Like a player it is not perfect: it misreads each shot, the more the
/// farther the ball still has to come (by an error drawn from the engine's random source when
/// it turns its eyes to it), reads the flight as it is now (a swerve still to come fools it),
/// takes a moment to react to a new shot, looks again only every so often, and its finger has
/// a top speed. So faster shots and later
/// swerves beat it more often: it wins some and loses some.
class AutoplayKeeper {
public:
    /// Queues this frame's pointer move; nothing when the screen has no keeper or camera.
    void steer(platform::engine::Engine& engine);

    static constexpr float look_interval = 0.25f;  ///< seconds of game time between two looks
    static constexpr float misreading = 2.9f;      ///< metres, the widest misreading of a far shot
    static constexpr float near_misreading = 1.5f; ///< metres, the widest misreading as a shot arrives
    static constexpr float reaction = 0.55f;       ///< seconds of game time before it acts on a new shot
    static constexpr float reading_time = 1.0f;    ///< seconds before the line a shot is misread at the full width
    static constexpr float finger_speed = 7.0f;    ///< metres per second of game time

private:
    void look(platform::engine::Engine& engine, float keeper_y);

    const platform::engine::Object* watched_ = nullptr;  ///< the ball it reads now
    float error_ = 0.0f;                                 ///< how it misreads that ball
    float target_x_ = 0.0f;
    float finger_x_ = 0.0f;
    float since_look_ = look_interval;
    float reacting_ = 0.0f;  ///< seconds left before it acts on the shot it has just seen
};

}  // namespace app
