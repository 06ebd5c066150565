#pragma once

#include "platform/engine/behaviour.hpp"
#include "platform/engine/math.hpp"

namespace platform::engine {
struct Placement;
}

namespace game_core {

/// Shakes a camera placement for `shake` seconds: each frame it stands at its starting
/// position plus a random offset up to `shakeAmount` units, then goes back there.
class ScreenShakeBehaviour final : public platform::engine::Behaviour {
public:
    platform::engine::Placement* camTransform = nullptr;  ///< the main camera's object's placement when left empty
    bool onEnableShake = true;    ///< shake each time the object is activated
    float shake = 0.0f;           ///< seconds
    float shakeAmount = 0.7f;     ///< world units, the largest offset
    float decreaseFactor = 1.0f;  ///< how fast the shake runs down

    /// Camera look-up.
    void on_create() override;
    /// Takes the starting position and shakes when `onEnableShake`.
    void on_activate() override;
    /// Starts a shake from where the camera stands now (any caller, any time).
    void OnShake();
    platform::engine::Routine Shake();

private:
    platform::engine::Vec3 originalPos{};
};

}  // namespace game_core
